#include "shell/ArchiveFile.h"

#include <vector>

#include "assets/EmbeddedResources.h"
#include "platform/Files.h"

namespace vantor {

bool useArchiveFile(const std::string& path, std::string& error) {
    // Kept for the life of the process: the resource table points into it.
    static std::vector<unsigned char> bytes;
    constexpr size_t kLargest = 0xFFFFFFFFu;  // resource sizes are 32-bit
    if (!platform::readWholeFile(path, bytes, error, kLargest + 1)) return false;
    if (bytes.size() > kLargest) {
        bytes.clear();
        error = "the archive " + path + " is larger than 4 GiB";
        return false;
    }
    if (bytes.empty()) {
        error = "the archive " + path + " is empty";
        return false;
    }
    overrideResource(kCustomData, kResDataArchive, bytes.data(), bytes.size());
    return true;
}

}  // namespace vantor
