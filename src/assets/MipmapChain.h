#pragma once
// The levels of a mipmapped texture made on the CPU, without a GL context, so that worker threads can
// make them ahead of the upload. For sides that are powers of two they hold what gluBuild2DMipmaps
// uploads: each texel of a level is the mean of the 2 x 2 texels above it, rounded to nearest; once a
// side is down to 1 texel, pairs along the other side are averaged and rounded down.
#include <vector>

namespace vantor {

struct MipmapLevel {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};

struct MipmapChain {
    int components = 0;
    std::vector<MipmapLevel> levels;  // below the first, down to 1 x 1
};

inline bool isPowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

// False (and an empty chain) when a side is not a power of two.
bool buildMipmapChain(int components, int width, int height, const unsigned char* pixels, MipmapChain* chain);

}  // namespace vantor
