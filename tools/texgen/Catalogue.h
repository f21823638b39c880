#pragma once
// The list of every picture the generator makes: where it goes, its size, format and painter.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Image.h"

namespace texgen {

struct Picture {
    enum class Format { Jpeg, Tga, Png };
    std::string path;  // relative to its output folder, '/' separated
    int width;
    int height;
    Format format;
    std::function<Image(int w, int h, uint32_t seed)> paint;
    // Pictures that must line up with another (a light map with its hull) name the same seed key.
    std::string seedKey;
};

// Members of the data archive, relative to the archive root ("textures/terran.jpg", "c.jpg").
std::vector<Picture> archivePictures();
// Pictures linked into the executable (loading screen, icon), relative to their folder.
std::vector<Picture> executablePictures();

// The seed of a picture: from its seed key, or from its path when it has none.
uint32_t seedOf(const Picture& picture);

}  // namespace texgen
