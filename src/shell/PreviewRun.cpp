#include "shell/PreviewRun.h"

#include <algorithm>

#include "assets/BitmapFile.h"
#include "assets/EmbeddedResources.h"
#include "assets/LoadJpeg.h"
#include "platform/MessageBox.h"
#include "platform/PreviewWindow.h"
#include "shell/ScreensaverApp.h"

namespace vantor {
namespace {

// The picture is a Windows bitmap; a JPEG in its place is shown as well.
bool decodePreviewPicture(const unsigned char* bytes, size_t size, RgbImage& picture) {
    if (decodeBitmapFile(bytes, size, picture)) return true;
    JpegImage jpeg;
    if (!decodeJpeg(bytes, size, &jpeg)) return false;
    picture.width = static_cast<uint32_t>(jpeg.width);
    picture.height = static_cast<uint32_t>(jpeg.height);
    picture.rgb.resize(jpeg.pixels.size());
    const size_t rowBytes = static_cast<size_t>(jpeg.rowBytes);
    for (size_t row = 0; row < picture.height; ++row)  // its rows come bottom first
        std::copy_n(&jpeg.pixels[(picture.height - 1 - row) * rowBytes], rowBytes, &picture.rgb[row * rowBytes]);
    return true;
}

}  // namespace

int runPreview(ScreensaverApp& app) {
    // Kept for the life of the process, as the window shows it on every expose.
    static RgbImage picture;
    ResourceBytes bytes = findResource(kBitmap, kResPreviewPicture);
    if (bytes.found) decodePreviewPicture(bytes.data, bytes.size, picture);

    platform::PreviewPicture shown;
    shown.width = picture.width;
    shown.height = picture.height;
    shown.rgb = picture.rgb.empty() ? nullptr : picture.rgb.data();
    if (platform::runPreviewWindow(app.parentWindow, shown) == 0) {
        platform::allowDesktopMessageBoxes(true);
        platform::showMessageBox("ERROR", "Cannot creat window!", platform::MessageIcon::Error);
        return 0;
    }
    return 0;
}

}  // namespace vantor
