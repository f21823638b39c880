/*
 * Opens data files from the installed source or, without one, from the archive. The folder source
 * looks in its memory store first, then walks the disk, and remembers both what it read and what
 * it missed under the folded path.
 */
#include "scene/DataFileSource.h"

#include "platform/FolderEntries.h"
#include "platform/Files.h"

namespace vantor {
namespace {

DataFileSource* installedSource = nullptr;

// The entry of `folder` whose name equals `name` without regard to case; empty when none.
std::string findEntry(const std::string& folder, const std::string& name) {
    // An entry spelled exactly like name ends the search; otherwise the last match listed is kept.
    std::string found;
    for (const std::string& entry : platform::folderEntryNames(folder)) {
        if (sameMemberPath(entry.c_str(), name.c_str())) {
            found = entry;
            if (name == entry) break;
        }
    }
    return found;
}

}  // namespace

DataFileSource* setDataFileSource(DataFileSource* source) {
    DataFileSource* previous = installedSource;
    installedSource = source;
    return previous;
}

bool openDataFile(MemoryFile& file, const char* path) {
    if (installedSource != nullptr) return installedSource->open(file, path);
    return file.OpenMember(path);
}

bool MemoryDataFiles::open(MemoryFile& file, const char* path) {
    auto it = files_.find(foldedMemberPath(path));
    if (it == files_.end()) {
        // Empties the file, so a failed open does not leave the previous member's bytes in it.
        file.OpenBytes(nullptr, 0);
        return false;
    }
    file.OpenBytes(reinterpret_cast<const unsigned char*>(it->second.data()), static_cast<uint32_t>(it->second.size()));
    return true;
}

bool FolderDataFiles::open(MemoryFile& file, const char* path) {
    std::string key = foldedMemberPath(path);
    if (read_.open(file, path)) return true;
    // A miss is final for this object: a file put into the folder later is not found. The lookup
    // above has already emptied the file.
    if (missing_.count(key) != 0) return false;
    std::string current = folder_;
    size_t start = 0;
    bool found = !key.empty();
    // Each part is matched against the real folder entries, as the disk may tell case apart. For
    // "a/b" start goes 0, 2, 4 and passes the size 3, which ends the walk.
    while (found && start <= key.size()) {
        size_t slash = key.find('/', start);
        std::string part = key.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? key.size() + 1 : slash + 1;
        if (part.empty()) continue;
        std::string entry = findEntry(current, part);
        found = !entry.empty();
        current += "/" + entry;
    }
    std::string bytes, problem;
    if (!found || !platform::readWholeFile(current, bytes, problem)) {
        missing_[key] = true;
        return false;
    }
    // add folds path to the same key, so the open below finds the bytes just stored.
    read_.add(path, std::move(bytes));
    return read_.open(file, path);
}

}  // namespace vantor
