#pragma once
// How large a data file of each kind may be: far above what a picture, mesh, text or track of the
// formats needs, and low enough that a wrong file (a disk image, a sparse file) is refused by its size
// before it is read, instead of filling memory and freezing the show.
#include <cstdint>
#include <string>

namespace vantor {

struct DataFileLimit {
    uint64_t bytes;
    const char* kind;  // "picture", "mesh", ...
};

// The limit for a file by the extension of its name: pictures (.jpg, .jpeg, .tga, .bmp) and meshes
// (.dat) 64 MiB, text files 4 MiB, the music (.ogg) 256 MiB, anything else 64 MiB.
DataFileLimit dataFileLimit(const std::string& path);

// "SIZE bytes, more than the LIMIT a KIND may have" when the size is over the limit for the file's
// kind; else empty.
std::string oversizeProblem(const std::string& path, uint64_t size);

}  // namespace vantor
