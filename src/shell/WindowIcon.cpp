/*
 * Turns the embedded icon resource into top-first rows of four bytes a pixel for the main window,
 * and leaves quietly when the resource is absent or does not decode.
 */
#include "shell/WindowIcon.h"

#include <cstring>
#include <vector>

#include "assets/EmbeddedResources.h"
#include "assets/LoadTga.h"
#include "assets/MemoryFile.h"
#include "platform/DesktopWindows.h"

namespace vantor {

void applyWindowIcon() {
    ResourceBytes bytes = findResource(kIconType, kResIcon);
    if (!bytes.found) return;
    MemoryFile file;
    file.OpenBytes(bytes.data, bytes.size);
    TgaImage image;
    // The copy below takes four bytes a pixel, so other depths are turned away.
    if (!decodeTga(file, &image) || image.pixelDepth != 32) return;
    // The loader keeps rows in file order; the window system wants the top row first.
    const bool topFirst = (image.descriptor & 0x20) != 0;
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    std::vector<unsigned char> rows(image.pixels.size());
    for (size_t y = 0; y < image.height; ++y) {
        // In a bottom-first image 32 rows high, y = 0 takes file row 31.
        size_t from = topFirst ? y : image.height - 1 - y;
        memcpy(rows.data() + y * rowBytes, image.pixels.data() + from * rowBytes, rowBytes);
    }
    platform::setMainWindowIcon(rows.data(), image.width, image.height);
}

}  // namespace vantor
