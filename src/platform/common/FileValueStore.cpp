/*
 * Keeps 32-bit settings in a text file, with a map as the working copy. The constructor parses the
 * file line by line into the map, and lookups are answered from there without touching the disk
 * again. A full write goes the other way: text is built from the given values, put in place
 * atomically, and only then is the map rebuilt. Reading and writing both fold names to one key, so
 * letter case never splits an entry.
 */
#include "platform/ValueStore.h"

#include <map>

#include "platform/Files.h"
#include "platform/common/ValueNameKey.h"

namespace vantor::platform {
namespace {

// Counting '\r' as blank lets files with CRLF line ends parse, since lines are split at '\n'
// alone.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string trimmed(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// Decimal digits only, and the number must fit 32 bits.
bool parseNumber(const std::string& text, uint32_t& value) {
    // Ten digits are enough for 4294967295, and the cap keeps the 64-bit sum from overflowing.
    // Leading zeros count too, so an 11-character "00000000001" is refused.
    if (text.empty() || text.size() > 10) return false;
    uint64_t result = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        result = result * 10 + static_cast<uint64_t>(c - '0');
    }
    // Ten digits can still be too large: 4294967296 passes the length check and is refused here,
    // with value left untouched.
    if (result > 0xFFFFFFFFull) return false;
    value = static_cast<uint32_t>(result);
    return true;
}

bool isValueName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// "Name=number" lines; '#' starts a comment line. A bad line is noted and costs only itself; of two
// lines for one name the later one counts. The file is read once, when the store is opened.
class FileValueStore final : public ValueStore {
public:
    explicit FileValueStore(std::string path) : path_(std::move(path)) {
        std::string text, problem;
        if (!readWholeFile(path_, text, problem)) return;  // no file yet: every value is missing
        int lineNumber = 0;
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string line = trimmed(text.substr(start, end - start));
            // When the last line has no newline, end is the text's size, so start lands one past
            // it and the loop ends.
            start = end + 1;
            ++lineNumber;
            if (line.empty() || line[0] == '#') continue;
            size_t equals = line.find('=');
            std::string name = equals == std::string::npos ? std::string() : trimmed(line.substr(0, equals));
            uint32_t value = 0;
            // The order matters: without an '=' the name is empty, so the first test fails and the
            // substr on equals + 1 is not evaluated. "Speed = 12" gives "Speed" and 12; "Speed=-1"
            // is noted as a problem.
            if (!isValueName(name) || !parseNumber(trimmed(line.substr(equals + 1)), value)) {
                problems_.push_back(path_ + ":" + std::to_string(lineNumber) + ": not a stored setting, ignored");
                continue;
            }
            values_[valueNameKey(name)] = value;
        }
    }

    bool read(const char* name, uint32_t& value) const override {
        auto found = values_.find(valueNameKey(name));
        if (found == values_.end()) return false;
        value = found->second;
        return true;
    }

    bool writeAll(const std::vector<NamedValue>& values, std::string& error) override {
        std::string text = "# Vantor 3D settings: one name=number line per value, written by the settings dialog\n";
        for (const NamedValue& named : values) text += std::string(named.name) + "=" + std::to_string(named.value) + "\n";
        // The map changes only after the file has been replaced, so a failed write leaves reads
        // answering with the old values.
        if (!writeFileAtomically(path_, text, error)) return false;
        values_.clear();
        for (const NamedValue& named : values) values_[valueNameKey(named.name)] = named.value;
        return true;
    }

    std::string location() const override { return path_; }
    std::vector<std::string> problems() const override { return problems_; }

private:
    std::string path_;
    std::map<std::string, uint32_t> values_;
    std::vector<std::string> problems_;
};

}  // namespace

std::unique_ptr<ValueStore> openFileValueStore(const std::string& path) { return std::make_unique<FileValueStore>(path); }

}  // namespace vantor::platform
