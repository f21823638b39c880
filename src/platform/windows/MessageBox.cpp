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

// A program started from a console (or with its output redirected) prints; one started from the
// desktop has nowhere to print to.
void showLongText(const char* caption, const char* text) {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out != nullptr && out != INVALID_HANDLE_VALUE) {
        fputs(text, stdout);
        fflush(stdout);
        return;
    }
    MessageBoxW(nullptr, widened(text).c_str(), widened(caption).c_str(), MB_OK | MB_ICONINFORMATION);
}

}  // namespace vantor::platform
