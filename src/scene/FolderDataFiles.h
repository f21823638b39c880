#pragma once
// Loose files in a folder laid out like the archive, found by the archive's rules: each part of the
// path names an entry without regard to case, '\' and '/' alike; an empty part, "." or ".." names
// nothing, as no member of an archive is named so. A file is read when first opened and read again
// when it has changed on disk since; bytes handed out stay valid for the source's life.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/DataFileSource.h"
#include "platform/FileStamps.h"

namespace vantor {

class FolderDataFiles : public DataFileSource {
public:
    explicit FolderDataFiles(std::string folder) : folder_(std::move(folder)) {}
    bool open(MemoryFile& file, const char* path) override;

    // True when a file read so far has changed or gone since it was read. Allocates nothing.
    bool changedOnDisk() const;
    // Looks again for the files that were missing (a new file may have come).
    void forgetMissing() { missing_.clear(); }
    // The files read so far, as found on disk.
    size_t fileCount() const { return files_.size(); }

private:
    struct ReadFile {
        std::filesystem::path onDisk;
        platform::FileStamp stamp;
        std::unique_ptr<std::string> bytes;
    };
    // The entry on disk for the member path; empty when the path names none.
    std::string find(const std::string& folded) const;

    std::string folder_;
    std::map<std::string, ReadFile> files_;  // by folded member path
    std::map<std::string, bool> missing_;
    std::vector<std::unique_ptr<std::string>> replaced_;  // earlier bytes of changed files, still handed out
};

}  // namespace vantor
