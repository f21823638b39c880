#include "scene/DataFileSource.h"

#include <dirent.h>
#include <strings.h>

#include <cctype>
#include <cstdio>

namespace vantor {
namespace {

DataFileSource* installedSource = nullptr;

// The entry of `folder` whose name equals `name` without regard to case; empty when none.
std::string findEntry(const std::string& folder, const std::string& name) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return {};
    std::string found;
    while (dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            if (name == entry->d_name) break;
        }
    }
    closedir(dir);
    return found;
}

bool readWholeFile(const std::string& path, std::string& bytes) {
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    bool ok = ferror(f) == 0;
    fclose(f);
    return ok;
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

std::string memberKey(const char* path) {
    std::string key;
    for (const char* p = path; *p != '\0'; ++p)
        key += *p == '\\' ? '/' : static_cast<char>(tolower(static_cast<unsigned char>(*p)));
    return key;
}

bool MemoryDataFiles::open(MemoryFile& file, const char* path) {
    auto it = files_.find(memberKey(path));
    if (it == files_.end()) {
        file.OpenBytes(nullptr, 0);
        return false;
    }
    file.OpenBytes(reinterpret_cast<const unsigned char*>(it->second.data()), static_cast<uint32_t>(it->second.size()));
    return true;
}

bool FolderDataFiles::open(MemoryFile& file, const char* path) {
    std::string key = memberKey(path);
    if (read_.open(file, path)) return true;
    if (missing_.count(key) != 0) return false;
    std::string current = folder_;
    size_t start = 0;
    bool found = !key.empty();
    while (found && start <= key.size()) {
        size_t slash = key.find('/', start);
        std::string part = key.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? key.size() + 1 : slash + 1;
        if (part.empty()) continue;
        std::string entry = findEntry(current, part);
        found = !entry.empty();
        current += "/" + entry;
    }
    std::string bytes;
    if (!found || !readWholeFile(current, bytes)) {
        missing_[key] = true;
        return false;
    }
    read_.add(path, std::move(bytes));
    return read_.open(file, path);
}

}  // namespace vantor
