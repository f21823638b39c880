#pragma once
// Reads one data text file line by line with MemoryFile::ReadLine and reports what is wrong with it at
// its path and line. Every parser of catalogues, object files and scene files reads through one, so each
// stops at the end of the data instead of waiting for a keyword that never comes.
#include <cstddef>
#include <cstring>

#include "assets/MemoryFile.h"

namespace vantor {

// The keyword test of every data file: the first characters of the line, for exactly the keyword's
// length, case-sensitively; whatever follows is not examined.
inline bool startsWith(const char* line, const char* keyword) {
    return strncmp(line, keyword, strlen(keyword)) == 0;
}

class DataTextReader {
public:
    static constexpr size_t kLineCapacity = 256;

    // Reads through `file`, which the caller opens; `path` names it in reports.
    DataTextReader(MemoryFile& file, const char* path);

    // Opens the member at the path; false (and an empty file) when it is missing.
    bool openMember();

    // Reads the next line; false once the data has ended (the line is then empty).
    bool readLine();
    const char* line() const { return line_; }
    bool atEnd() const { return file_.AtEnd(); }
    // The 1-based number of the line last read; 0 while no file is open.
    int lineNumber() const;
    const char* path() const { return path_; }
    MemoryFile& file() { return file_; }

    void fault(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A line that loads as written but may not say what its author meant.
    void note(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // True when `assigned` values of `wanted` were scanned; otherwise reports the line.
    bool scanned(int assigned, int wanted);
    // Copies the first blank-delimited word of `text` into a field of `fieldSize` bytes. A longer word is
    // cut to the field and reported; no word at all is reported, leaves the field alone and gives false.
    bool scanName(const char* text, char* field, size_t fieldSize, const char* what);

private:
    MemoryFile& file_;
    char path_[MemoryFile::kMaxMemberName + 1] = {};
    bool pathFits_ = true;
    char line_[kLineCapacity] = {};
    // Newlines counted so far, so that asking for the line number at every key stays linear in the file.
    mutable const unsigned char* countedData_ = nullptr;
    mutable uint32_t countedTo_ = 0;
    mutable int newlinesCounted_ = 0;
};

}  // namespace vantor
