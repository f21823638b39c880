#include "shell/PreviewRun.h"

#include "assets/BitmapFile.h"
#include "assets/EmbeddedResources.h"
#include "platform/MessageBox.h"
#include "platform/PreviewWindow.h"
#include "shell/ScreensaverApp.h"

namespace vantor {

int runPreview(ScreensaverApp& app) {
    // Kept for the life of the process, as the window shows it on every expose.
    static RgbImage picture;
    ResourceBytes bytes = findResource(kBitmap, kResPreviewPicture);
    // The build always embeds a 24-bit bitmap; one that does not decode leaves the window black.
    if (bytes.found) decodeBitmapFile(bytes.data, bytes.size, picture);

    platform::PreviewPicture shown;
    shown.width = picture.width;
    shown.height = picture.height;
    shown.rgb = picture.rgb.empty() ? nullptr : picture.rgb.data();
    if (platform::runPreviewWindow(app.parentWindow, shown) == 0) {
        platform::allowDesktopMessageBoxes(true);
        platform::showMessageBox("ERROR", "Cannot creat window!", platform::MessageIcon::Error);
        // The preview was never seen: the host is told so by the exit status.
        return 1;
    }
    return 0;
}

}  // namespace vantor
