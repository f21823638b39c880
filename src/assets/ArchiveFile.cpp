#include "assets/ArchiveFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "assets/DataArchive.h"
#include "assets/EmbeddedResources.h"

namespace vantor {

bool readFileBytes(const char* path, std::string* bytes, std::string* problem) {
    FILE* in = fopen(path, "rb");
    if (in == nullptr) {
        *problem = std::string(path) + ": " + strerror(errno);
        return false;
    }
    bytes->clear();
    char chunk[65536];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, in)) > 0) bytes->append(chunk, got);
    bool ok = !ferror(in);
    fclose(in);
    if (!ok) *problem = std::string(path) + ": cannot be read";
    return ok;
}

bool useArchiveFile(const char* path, std::string* problem) {
    // The bytes stay alive for the rest of the process, as resource memory does.
    static std::vector<std::unique_ptr<std::string>> kept;
    auto bytes = std::make_unique<std::string>();
    if (!readFileBytes(path, bytes.get(), problem)) return false;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(bytes->data());
    std::string fault;
    if (!checkArchive(data, bytes->size(), &fault)) {
        *problem = std::string(path) + ": " + fault;
        return false;
    }
    overrideResource(kCustomData, kResDataArchive, data, bytes->size());
    kept.push_back(std::move(bytes));
    return true;
}

}  // namespace vantor
