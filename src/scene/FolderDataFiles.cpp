/*
 * Maps a folded member path to a file under the folder, reads it whole and hands its bytes to a
 * MemoryFile. open looks first in files_, where a changed stamp triggers a new read, then in
 * missing_, and only then has find walk the folders. A path that failed is refused without a new
 * search until forgetMissing is called.
 */
#include "scene/FolderDataFiles.h"

#include "platform/Files.h"
#include "platform/FolderEntries.h"

namespace vantor {
namespace {

// The entry of `folder` whose name equals `name` without regard to case (an exact match first);
// empty when none.
std::string findEntry(const std::string& folder, const std::string& name) {
    std::string found;
    for (const std::string& entry : platform::folderEntryNames(folder)) {
        if (sameMemberPath(entry.c_str(), name.c_str())) {
            found = entry;
            // Without an exact match the last entry differing only in case wins, so the result
            // then depends on listing order.
            if (name == entry) break;
        }
    }
    return found;
}

}  // namespace

std::string FolderDataFiles::find(const std::string& folded) const {
    std::string current = folder_;
    size_t start = 0;
    for (;;) {
        const size_t slash = folded.find('/', start);
        // "meshes/env.dat" yields "meshes", then "env.dat"; a trailing slash yields an empty last
        // part and so finds nothing.
        const std::string part = folded.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return {};
        const std::string entry = findEntry(current, part);
        if (entry.empty()) return {};
        current += "/" + entry;
        if (slash == std::string::npos) return current;
        start = slash + 1;
    }
}

bool FolderDataFiles::open(MemoryFile& file, const char* path) {
    file.OpenBytes(nullptr, 0);
    const std::string key = foldedMemberPath(path);
    auto known = files_.find(key);
    if (known != files_.end()) {
        ReadFile& read = known->second;
        const platform::FileStamp now = platform::fileStamp(read.onDisk);
        if (now != read.stamp) {
            read.stamp = now;  // a file gone or unreadable counts as seen, until it changes again
            std::string bytes, problem;
            if (!now.exists || !platform::readWholeFile(read.onDisk.string(), bytes, problem)) return false;
            // Moving the pointer keeps the old string at its address for a MemoryFile opened on it
            // earlier; freeing it here would leave that reader dangling.
            replaced_.push_back(std::move(read.bytes));
            read.bytes = std::make_unique<std::string>(std::move(bytes));
        }
        file.OpenBytes(reinterpret_cast<const unsigned char*>(read.bytes->data()),
                       static_cast<uint32_t>(read.bytes->size()));
        return true;
    }
    if (missing_.count(key) != 0) return false;
    const std::string onDisk = find(key);
    ReadFile read;
    read.onDisk = onDisk;
    read.stamp = platform::fileStamp(read.onDisk);  // before reading: an edit while reading shows later
    std::string bytes, problem;
    if (onDisk.empty() || !read.stamp.exists || !platform::readWholeFile(onDisk, bytes, problem)) {
        missing_[key] = true;
        return false;
    }
    read.bytes = std::make_unique<std::string>(std::move(bytes));
    // read has been moved from, so the bytes come from the map's entry.
    const ReadFile& kept = files_.emplace(key, std::move(read)).first->second;
    file.OpenBytes(reinterpret_cast<const unsigned char*>(kept.bytes->data()), static_cast<uint32_t>(kept.bytes->size()));
    return true;
}

bool FolderDataFiles::changedOnDisk() const {
    // Compares stamps only, and only of files already read: a path in missing_ that now exists
    // does not count.
    for (const auto& [key, read] : files_)
        if (platform::fileStamp(read.onDisk) != read.stamp) return true;
    return false;
}

}  // namespace vantor
