#include "authoring/FolderDataFiles.h"

#include "assets/DataFileLimits.h"
#include "platform/Files.h"
#include "platform/FolderEntries.h"
#include "scene/DataFaults.h"

namespace vantor {
namespace {

// The entry of `folder` whose name equals `name` without regard to case (an exact match first);
// empty when none.
std::string findEntry(const std::string& folder, const std::string& name) {
    std::string found;
    for (const std::string& entry : platform::folderEntryNames(folder)) {
        if (sameMemberPath(entry.c_str(), name.c_str())) {
            found = entry;
            if (name == entry) break;
        }
    }
    return found;
}

// The file's bytes, or null after a report naming the member: a file too large for its kind is refused
// by its size before it is read, and one that is not a regular file (a FIFO, a device) is never opened.
std::unique_ptr<std::string> readBytes(const char* member, const std::filesystem::path& path, uint64_t size) {
    const std::string oversize = oversizeProblem(member, size);
    if (!oversize.empty()) {
        reportDataFault(member, 0, "%s", oversize.c_str());
        return nullptr;
    }
    auto bytes = std::make_unique<std::string>();
    std::string problem;
    if (!platform::readWholeFile(path.string(), *bytes, problem, dataFileLimit(member).bytes)) {
        // The reader names the file on disk first; the report names it as the data does.
        const size_t named = path.string().size() + 2;
        reportDataFault(member, 0, "%s", problem.size() > named ? problem.c_str() + named : problem.c_str());
        return nullptr;
    }
    return bytes;
}

}  // namespace

std::string FolderDataFiles::find(const std::string& folded) const {
    std::string current = folder_;
    size_t start = 0;
    for (;;) {
        const size_t slash = folded.find('/', start);
        const std::string part = folded.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return {};
        const std::string entry = findEntry(current, part);
        if (entry.empty()) return {};
        current += "/" + entry;
        if (slash == std::string::npos) return current;
        start = slash + 1;
    }
}

bool FolderDataFiles::hand(MemoryFile& file, const std::string* bytes) {
    if (bytes == nullptr) return false;
    file.OpenBytes(reinterpret_cast<const unsigned char*>(bytes->data()), static_cast<uint32_t>(bytes->size()));
    return true;
}

bool FolderDataFiles::open(MemoryFile& file, const char* path) {
    file.OpenBytes(nullptr, 0);
    const std::string key = foldedMemberPath(path);
    auto known = files_.find(key);
    if (known != files_.end()) {
        ReadFile& read = known->second;
        if (!reloading_) return hand(file, read.kept.get());
        if (read.fresh != nullptr) return hand(file, read.fresh.get());
        const platform::FileStamp now = platform::fileStamp(read.onDisk);
        if (now == read.seen) return hand(file, read.kept.get());
        read.seen = now;  // a file gone or unreadable counts as seen, until it changes again
        if (now.exists) read.fresh = readBytes(path, read.onDisk, now.size);
        return hand(file, read.fresh.get());
    }
    if (missing_.count(key) != 0) return false;
    ReadFile read;
    read.onDisk = find(key);
    read.seen = platform::fileStamp(read.onDisk);  // before reading: an edit while reading shows later
    // An entry without a stamp (a FIFO, a device) is still named, so that the reader's refusal is heard.
    std::unique_ptr<std::string> bytes = read.onDisk.empty() ? nullptr : readBytes(path, read.onDisk, read.seen.size);
    if (bytes == nullptr) {
        missing_[key] = true;
        return false;
    }
    (reloading_ ? read.fresh : read.kept) = std::move(bytes);
    read.keptSinceStart = !reloading_ && !reloaded_;
    const ReadFile& entry = files_.emplace(key, std::move(read)).first->second;
    return hand(file, reloading_ ? entry.fresh.get() : entry.kept.get());
}

bool FolderDataFiles::changedOnDisk() const {
    for (const auto& [key, read] : files_)
        if (platform::fileStamp(read.onDisk) != read.seen) return true;
    return false;
}

void FolderDataFiles::startReload() {
    reloading_ = true;
    missing_.clear();
}

void FolderDataFiles::keepReload() {
    for (auto& [key, read] : files_) {
        if (read.fresh == nullptr) continue;
        if (read.kept != nullptr && read.keptSinceStart) retired_.push_back(std::move(read.kept));
        read.kept = std::move(read.fresh);
        read.keptSinceStart = false;
    }
    reloading_ = false;
    reloaded_ = true;
}

void FolderDataFiles::dropReload() {
    for (auto& [key, read] : files_) read.fresh.reset();
    reloading_ = false;
}

size_t FolderDataFiles::bytesHeld() const {
    size_t bytes = 0;
    for (const auto& [key, read] : files_)
        bytes += (read.kept != nullptr ? read.kept->size() : 0) + (read.fresh != nullptr ? read.fresh->size() : 0);
    for (const auto& retired : retired_) bytes += retired->size();
    return bytes;
}

}  // namespace vantor
