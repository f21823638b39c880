#include "scene/DataTextReader.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "scene/DataFaults.h"
#include "assets/DataFileSource.h"

namespace vantor {

DataTextReader::DataTextReader(MemoryFile& file, const char* path) : file_(file) {
    pathFits_ = snprintf(path_, sizeof path_, "%s", path) < static_cast<int>(sizeof path_);
}

bool DataTextReader::openMember() {
    line_[0] = '\0';
    countedData_ = nullptr;  // a new member may come at the old one's address
    if (!pathFits_) {
        file_.OpenBytes(nullptr, 0);
        return false;  // no member has a longer path; a cut one could name another file
    }
    return openDataFile(file_, path_);
}

bool DataTextReader::readLine() {
    if (file_.AtEnd()) {
        line_[0] = '\0';
        return false;
    }
    file_.ReadLine(line_);
    return true;
}

int DataTextReader::lineNumber() const {
    const unsigned char* data = file_.data();
    if (data == nullptr) return 0;  // no file: a fault of the file as a whole
    uint32_t end = file_.position() < file_.size() ? file_.position() : file_.size();
    if (data != countedData_ || end < countedTo_) {
        countedData_ = data;
        countedTo_ = 0;
        newlinesCounted_ = 0;
    }
    for (; countedTo_ < end; ++countedTo_)
        if (data[countedTo_] == '\n') ++newlinesCounted_;
    const int newlines = newlinesCounted_;
    // After a line with its LF the position is the start of the next line; the last line may lack one.
    bool lineEndedWithNewline = end > 0 && data[end - 1] == '\n' && file_.position() <= file_.size();
    return lineEndedWithNewline ? newlines : newlines + 1;
}

void DataTextReader::fault(const char* format, ...) {
    va_list args;
    va_start(args, format);
    reportDataArgs(DataReport::Fault, path_, lineNumber(), format, args);
    va_end(args);
}

void DataTextReader::note(const char* format, ...) {
    va_list args;
    va_start(args, format);
    reportDataArgs(DataReport::Note, path_, lineNumber(), format, args);
    va_end(args);
}

namespace {

bool startsNumber(const char* at, const char* line) {
    if (at > line && (isalnum(static_cast<unsigned char>(at[-1])) || at[-1] == '_' || at[-1] == '.')) return false;
    const char* digits = at;
    if (*digits == '-' || *digits == '+') ++digits;
    if (*digits == '.') ++digits;
    return isdigit(static_cast<unsigned char>(*digits)) != 0;
}

}  // namespace

bool DataTextReader::scanned(int assigned, int wanted) {
    if (assigned < wanted) {
        fault("value does not scan: \"%s\"", line_);
        return false;
    }
    // The scan stops at the first letter, so "4x000" is read as 4: worth a word to the author.
    for (const char* at = line_; *at != '\0'; ++at) {
        if (!startsNumber(at, line_)) continue;
        char* end = nullptr;
        const double value = strtod(at, &end);
        if (end == at) continue;
        if (isalpha(static_cast<unsigned char>(*end))) {
            const char* word = end;
            while (*word != '\0' && !isspace(static_cast<unsigned char>(*word)) && *word != ')') ++word;
            note("number \"%.*s\" is read as %g", static_cast<int>(word - at), at, value);
            at = word - 1;
        } else {
            at = end - 1;
        }
    }
    return true;
}

bool DataTextReader::scanName(const char* text, char* field, size_t fieldSize, const char* what) {
    while (*text != '\0' && isspace(static_cast<unsigned char>(*text))) ++text;
    size_t length = 0;
    while (text[length] != '\0' && !isspace(static_cast<unsigned char>(text[length]))) ++length;
    if (length == 0) {
        fault("%s without a value", what);
        return false;
    }
    size_t kept = length < fieldSize - 1 ? length : fieldSize - 1;
    memcpy(field, text, kept);
    field[kept] = '\0';
    if (kept < length) fault("%s \"%.*s\" longer than %zu characters, cut", what, static_cast<int>(length), text, fieldSize - 1);
    return true;
}

}  // namespace vantor
