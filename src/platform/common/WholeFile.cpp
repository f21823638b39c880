#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Files.h"

namespace vantor::platform {

bool readWholeFile(const std::string& path, std::string& bytes, std::string& problem) {
    FILE* in = fopen(path.c_str(), "rb");
    if (in == nullptr) {
        problem = path + ": " + strerror(errno);
        return false;
    }
    bytes.clear();
    char chunk[65536];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, in)) > 0) bytes.append(chunk, got);
    bool ok = !ferror(in);
    fclose(in);
    if (!ok) problem = path + ": cannot be read";
    return ok;
}

}  // namespace vantor::platform
