/*
 * Sends each open to the installed source, or to the data archive while there is none. The source
 * is not owned: whoever installs it keeps it alive until it is replaced, and can later put back
 * the one that setDataFileSource returned.
 */
#include "assets/DataFileSource.h"

namespace vantor {
namespace {

DataFileSource* installedSource = nullptr;

}  // namespace

DataFileSource* setDataFileSource(DataFileSource* source) {
    DataFileSource* previous = installedSource;
    installedSource = source;
    return previous;
}

bool dataFileSourceInstalled() { return installedSource != nullptr; }

bool openDataFile(MemoryFile& file, const char* path) {
    if (installedSource != nullptr) return installedSource->open(file, path);
    return file.OpenMember(path);
}

bool MemoryDataFiles::open(MemoryFile& file, const char* path) {
    auto it = files_.find(foldedMemberPath(path));
    if (it == files_.end()) {
        // Leaves no bytes of an earlier open in `file`.
        file.OpenBytes(nullptr, 0);
        return false;
    }
    file.OpenBytes(reinterpret_cast<const unsigned char*>(it->second.data()), static_cast<uint32_t>(it->second.size()));
    return true;
}

}  // namespace vantor
