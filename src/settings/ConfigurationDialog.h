#pragma once
// Configure mode: the settings dialog, modal over parentWindow (an X window id, 0 for none).
#include "platform/NativeWindow.h"

namespace vantor {

class ScreensaverApp;

// Shows the dialog until OK or Cancel; OK stores the settings. The exit code.
int runConfigurationDialog(ScreensaverApp& app, platform::NativeWindowHandle parentWindow);

}  // namespace vantor
