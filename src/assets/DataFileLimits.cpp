/*
 * Picks a size limit from the end of a path and words the refusal of a file that exceeds it. The
 * message takes both its number and its noun from the same lookup, so the two cannot disagree.
 */
#include "assets/DataFileLimits.h"

namespace vantor {
namespace {

constexpr uint64_t kMiB = 1024 * 1024;

// Folds only the path's ASCII capitals, so `extension` must be given in lower case.
bool endsWith(const std::string& path, const char* extension) {
    size_t n = 0;
    while (extension[n] != '\0') ++n;
    if (path.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        char c = path[path.size() - n + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != extension[i]) return false;
    }
    return true;
}

}  // namespace

DataFileLimit dataFileLimit(const std::string& path) {
    for (const char* picture : {".jpg", ".jpeg", ".tga", ".bmp"})
        if (endsWith(path, picture)) return {64 * kMiB, "picture"};
    if (endsWith(path, ".dat")) return {64 * kMiB, "mesh"};
    if (endsWith(path, ".txt")) return {4 * kMiB, "text file"};
    if (endsWith(path, ".ogg")) return {256 * kMiB, "music track"};
    return {64 * kMiB, "data file"};
}

std::string oversizeProblem(const std::string& path, uint64_t size) {
    const DataFileLimit limit = dataFileLimit(path);
    // The limit itself is allowed: a text file of 4194304 bytes passes, one of 4194305 does not.
    if (size <= limit.bytes) return {};
    return std::to_string(size) + " bytes, more than the " + std::to_string(limit.bytes) + " a " +
           limit.kind + " may have";
}

}  // namespace vantor
