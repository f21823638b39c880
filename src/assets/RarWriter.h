#pragma once
// Writes a store-only RAR archive (1.5-2.x block format): signature, main header, one file header per
// entry followed by its bytes, end-of-archive block. Same entries in, same bytes out.
#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

struct RarEntry {
    std::string path;  // relative to the archive root, '\' between folders
    bool directory = false;
    std::vector<unsigned char> bytes;  // empty for directories
};

// False (with a reason) when an entry cannot be stored: a path too long for the header, or a member
// of 4 GiB or more.
bool writeRarArchive(const std::vector<RarEntry>& entries, std::vector<unsigned char>* archive, std::string* error);

}  // namespace vantor
