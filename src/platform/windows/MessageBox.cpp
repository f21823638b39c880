#include "platform/MessageBox.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/windows/ParentConsole.h"
#include "platform/windows/TextBox.h"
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
// desktop has nowhere to print to and shows the text, unless boxes are kept off the desktop.
void showLongText(const char* caption, const char* text, bool fault) {
    const std::string shown = fault ? std::string(caption) + ": " + text + "\n" : std::string(text);
    if (printToConsole(shown, fault) || boxesRoutedToStandardError()) return;
    showTextBox(caption, fault ? std::string(text) : shown);
}

}  // namespace vantor::platform
