/*
 * Checks a path's type and size before opening it, then reads it in chunks until the stream yields
 * nothing more. Each failure fills in the problem text, and bytes is left alone until the file is
 * open.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/Files.h"

namespace vantor::platform {

bool readWholeFile(const std::string& path, std::string& bytes, std::string& problem, uint64_t maxBytes) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found || error) {
        problem = path + ": " + (error ? error.message() : strerror(ENOENT));
        return false;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        problem = path + ": not a regular file";
        return false;
    }
    const uintmax_t size = std::filesystem::file_size(path, error);
    // The limit is inclusive: a file of exactly maxBytes is read. When the size query fails, the
    // check is skipped and reading goes ahead.
    if (!error && size > maxBytes) {
        problem = path + ": " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " it may have";
        return false;
    }
    FILE* in = fopen(path.c_str(), "rb");
    if (in == nullptr) {
        problem = path + ": " + strerror(errno);
        return false;
    }
    bytes.clear();
    char chunk[65536];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, in)) > 0) bytes.append(chunk, got);
    // fread returns 0 both at the end and on a fault; only ferror tells them apart, and it must be
    // asked before fclose.
    bool ok = !ferror(in);
    fclose(in);
    if (!ok) problem = path + ": cannot be read";
    return ok;
}

}  // namespace vantor::platform
