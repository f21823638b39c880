/*
 * Makes the smaller levels of a texture by halving it again and again, each level from the one
 * before and the first from the caller's pixels. Rows are read and written without padding. The
 * loop ends when both sides are 1, so a 1 x 1 picture succeeds with no levels.
 */
#include "assets/MipmapChain.h"

#include <cstddef>

namespace vantor {
namespace {

// Both sides are halved but never go below 1. While both exceed 1, the + 2 rounds the mean to
// nearest: 1, 2, 2, 2 sum to 7, and (7 + 2) / 4 gives 2.
void halve(int components, int width, int height, const unsigned char* in, MipmapLevel* out) {
    out->width = width > 1 ? width / 2 : 1;
    out->height = height > 1 ? height / 2 : 1;
    out->pixels.resize(static_cast<size_t>(out->width) * out->height * components);
    const size_t row = static_cast<size_t>(width) * components;
    unsigned char* o = out->pixels.data();
    if (width > 1 && height > 1) {
        for (int y = 0; y < out->height; ++y) {
            const unsigned char* top = in + static_cast<size_t>(2 * y) * row;
            const unsigned char* bottom = top + row;
            for (int x = 0; x < out->width; ++x, top += 2 * components, bottom += 2 * components)
                for (int c = 0; c < components; ++c)
                    *o++ = static_cast<unsigned char>((top[c] + top[c + components] + bottom[c] + bottom[c + components] + 2) / 4);
        }
        return;
    }
    // One side is down to one texel: pairs along the other.
    const size_t step = width > 1 ? static_cast<size_t>(components) : row;
    // In a single row the partner texel is the next one, in a single column it is one row further.
    // A 4 x 1 picture of 3 components has step 3 and count 2, pairing texels 0 with 1 and 2 with
    // 3.
    const int count = width > 1 ? out->width : out->height;
    for (int i = 0; i < count; ++i, in += 2 * step)
        for (int c = 0; c < components; ++c) *o++ = static_cast<unsigned char>((in[c] + in[c + step]) / 2);
}

}  // namespace

bool buildMipmapChain(int components, int width, int height, const unsigned char* pixels, MipmapChain* chain) {
    chain->components = components;
    chain->levels.clear();
    if (!isPowerOfTwo(width) || !isPowerOfTwo(height)) return false;
    int count = 0;
    // Counts the levels the loop below will make: 8 x 2 gives 4 x 1, 2 x 1 and 1 x 1, so 3.
    for (int w = width, h = height; w > 1 || h > 1; w = w > 1 ? w / 2 : 1, h = h > 1 ? h / 2 : 1) ++count;
    chain->levels.reserve(static_cast<size_t>(count));  // `above` points into the levels made so far
    const unsigned char* above = pixels;
    while (width > 1 || height > 1) {
        chain->levels.emplace_back();
        halve(components, width, height, above, &chain->levels.back());
        above = chain->levels.back().pixels.data();
        width = chain->levels.back().width;
        height = chain->levels.back().height;
    }
    return true;
}

}  // namespace vantor
