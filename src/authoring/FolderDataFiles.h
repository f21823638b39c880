#pragma once
// Loose files in a folder laid out like the archive, found by the archive's rules: each part of the
// path names an entry without regard to case, '\' and '/' alike; an empty part, "." or ".." names
// nothing, as no member of an archive is named so. A file is read once and kept; an edit on disk comes
// in only through a reload, which reads what changed and is then kept or dropped whole, so that a show
// whose edit did not load goes on with the files it last loaded well. Bytes handed out before the first
// reload stay valid for the source's life (the music plays from them); bytes a reload read stay valid
// until a later reload replaces them, or, when the reload is dropped, until it is. A file too large for
// its kind, or not a regular file, is refused with a report before it is read.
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

    // True when a file read so far has changed or gone since it was last read. Allocates nothing.
    bool changedOnDisk() const;
    // From now on opens read again what changed on disk, and look again for files that were missing.
    void startReload();
    // What the reload read becomes what every later open gets.
    void keepReload();
    // Later opens get what was kept before the reload, and the reload's bytes are freed; the edits count
    // as seen until they change again.
    void dropReload();
    // The bytes of every file held, kept, read by a reload or retired.
    size_t bytesHeld() const;

private:
    struct ReadFile {
        std::filesystem::path onDisk;
        platform::FileStamp seen;            // of the bytes last read from disk
        std::unique_ptr<std::string> kept;   // what opens get
        std::unique_ptr<std::string> fresh;  // read by the reload under way
        bool keptSinceStart = false;         // kept was handed out before any reload
    };
    // The entry on disk for the member path; empty when the path names none.
    std::string find(const std::string& folded) const;
    static bool hand(MemoryFile& file, const std::string* bytes);

    std::string folder_;
    bool reloading_ = false;
    bool reloaded_ = false;  // a reload has been kept
    std::map<std::string, ReadFile> files_;  // by folded member path
    std::map<std::string, bool> missing_;
    std::vector<std::unique_ptr<std::string>> retired_;  // replaced start-up bytes, which a file may still hold
};

}  // namespace vantor
