#pragma once
// A box for a text laid out in columns (the --help text): a fixed-width font, as wide and tall as the
// text needs (scroll bars only where the screen is smaller), and OK.
#include <string>

namespace vantor::platform {

void showTextBox(const std::string& caption, const std::string& text);

}  // namespace vantor::platform
