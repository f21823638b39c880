#include "settings/TextTable.h"

#include "assets/DiagnosticLog.h"
#include "assets/EmbeddedResources.h"
#include "settings/AsciiCase.h"

namespace vantor {

TextTable textTable;

namespace {

}  // namespace

void TextTable::load() {
    ResourceBytes bytes = findResource(kCustomData, kResTextTable);
    load(bytes.data, bytes.size);
}

void TextTable::load(const unsigned char* bytes, uint32_t size) {
    lineCount_ = 0;
    for (std::string& line : lines_) line.clear();
    uint32_t position = 0;
    int dropped = 0;
    while (position < size) {
        // CR, LF and NUL bytes are dropped; a line ends after its LF or at the end of the data.
        std::string line;
        while (position < size) {
            unsigned char c = bytes[position++];
            if (c == '\n') break;
            if (c != '\r' && c != '\0') line += static_cast<char>(c);
        }
        // A key line is stored with its middle in lower case; the first and last characters stay.
        if (line.size() > 2 && line[0] == '#')
            for (size_t i = 1; i + 1 < line.size(); ++i) line[i] = lowerAscii(line[i]);
        if (lineCount_ == kMaxLines) {
            ++dropped;
            continue;
        }
        lines_[lineCount_++] = line;
    }
    if (dropped > 0) logText("language text: %d lines beyond the %d-th are ignored\n", dropped, kMaxLines);

    for (std::string& line : aboutLines_) line.clear();
    int index = 0;
    for (char c : text("about_window_text")) {
        if (c == '%') {
            if (++index == kAboutLines) break;
        } else {
            aboutLines_[index] += c;
        }
    }
}

std::string TextTable::text(const char* key) const {
    std::string wanted(key);
    for (char& c : wanted) c = lowerAscii(c);
    // The last line is never a key: no text follows it.
    for (int i = 0; i + 1 < lineCount_; ++i) {
        const std::string& line = lines_[i];
        if (line.empty() || line[0] != '#') continue;
        if (line.compare(1, wanted.size(), wanted) != 0) continue;
        long difference = static_cast<long>(line.size()) - static_cast<long>(wanted.size());
        if (difference < -2 || difference > 2) continue;
        return lines_[i + 1];
    }
    return std::string();
}

}  // namespace vantor
