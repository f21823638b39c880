#include "settings/ConfigurationDialog.h"

#include <vector>

#include "platform/ConfigurationDialogView.h"
#include "platform/MessageBox.h"
#include "settings/ConfigurationDialogModel.h"
#include "settings/DefaultsText.h"

namespace vantor {

int runConfigurationDialog(ScreensaverApp&, platform::NativeWindowHandle parentWindow) {
    std::vector<DisplayMode> modes;
    DisplayMode mode;
    for (int index = 0; platform::displayMode(0, index, mode); ++index) modes.push_back(mode);
    DisplayMode desktop;
    platform::desktopDisplayMode(0, desktop);
    // The modes are known; the video system would only keep signals such as SIGTERM from ending the dialog.
    platform::closeDisplays();

    ConfigurationDialogModel dialog(textTable, std::move(modes), desktop, lookup("main_web_site_url"));
    dialog.open();
    if (platform::showConfigurationDialog(dialog, parentWindow) == 0) {
        platform::showMessageBox("ERROR", "The settings dialog needs a desktop, and none could be opened.",
                                 platform::MessageIcon::Error);
        return 1;
    }
    return 0;
}

}  // namespace vantor
