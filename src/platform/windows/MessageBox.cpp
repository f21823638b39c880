#include "platform/MessageBox.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/windows/WideText.h"

namespace vantor::platform {
namespace {

// A program without a console shows its boxes; VANTOR_MESSAGE_BOXES=stderr keeps them off the
// desktop (unattended tests), as the CI variable does.
bool desktopAllowed = true;

bool boxesRoutedToStandardError() {
    const char* route = getenv("VANTOR_MESSAGE_BOXES");
    return (route != nullptr && strcmp(route, "stderr") == 0) || getenv("CI") != nullptr;
}

}  // namespace

void allowDesktopMessageBoxes(bool allowed) { desktopAllowed = allowed; }

void showMessageBox(const char* caption, const char* text, MessageIcon icon) {
    fprintf(stderr, "%s%s%s\n", caption, *caption ? ": " : "", text);
    fflush(stderr);
    if (!desktopAllowed || boxesRoutedToStandardError()) return;
    const UINT style = icon == MessageIcon::Error         ? MB_ICONERROR
                       : icon == MessageIcon::Warning     ? MB_ICONWARNING
                       : icon == MessageIcon::Information ? MB_ICONINFORMATION
                                                          : 0;
    MessageBoxW(nullptr, widened(text).c_str(), widened(caption).c_str(), MB_OK | style | MB_SETFOREGROUND);
}

}  // namespace vantor::platform
