#pragma once
// Modal message boxes without an owner. Always written to standard error; shown on the desktop as well
// once a desktop mode has allowed it, so tests and tools never wait on a dialog.
namespace vantor::platform {

enum class MessageIcon { None, Error, Warning, Information };

void showMessageBox(const char* caption, const char* text, MessageIcon icon = MessageIcon::None);
void allowDesktopMessageBoxes(bool allowed);
// A long text for the user (the --help text): on standard output where the program has one, else in
// a box of its own.
void showLongText(const char* caption, const char* text);

}  // namespace vantor::platform
