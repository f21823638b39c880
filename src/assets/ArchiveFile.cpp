/*
 * Reads an archive into memory, checks it whole, and only then puts it in place of the embedded
 * resource, so a failure at either step leaves the current archive in use.
 */
#include "assets/ArchiveFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "assets/DataArchive.h"
#include "assets/EmbeddedResources.h"
#include "platform/Files.h"

namespace vantor {

bool useArchiveFile(const char* path, std::string* problem) {
    // The bytes stay alive for the rest of the process, as resource memory does.
    static std::vector<std::unique_ptr<std::string>> kept;
    auto bytes = std::make_unique<std::string>();
    if (!platform::readWholeFile(path, *bytes, *problem)) return false;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(bytes->data());
    std::string fault;
    if (!checkArchive(data, bytes->size(), &fault)) {
        *problem = std::string(path) + ": " + fault;
        return false;
    }
    overrideResource(kCustomData, kResDataArchive, data, bytes->size());
    // Only the pointer moves: the string object stays where it is, so `data` remains valid even
    // when the vector grows.
    kept.push_back(std::move(bytes));
    return true;
}

}  // namespace vantor
