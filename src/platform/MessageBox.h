#pragma once
// Modal message boxes without an owner. Always written to standard error; shown on the desktop as well
// once a desktop mode has allowed it, so tests and tools never wait on a dialog.
namespace vantor::platform {

enum class MessageIcon { None, Error, Warning, Information };

void showMessageBox(const char* caption, const char* text, MessageIcon icon = MessageIcon::None);
void allowDesktopMessageBoxes(bool allowed);
// A text for the user of the command line (the --help text; with fault, an option's fault, as
// "caption: text"): on standard output (error) or the console the program was started from, else
// in a box of its own in a fixed-width font.
void showLongText(const char* caption, const char* text, bool fault = false);

}  // namespace vantor::platform
