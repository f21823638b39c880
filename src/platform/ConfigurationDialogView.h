#pragma once
// The configuration dialog on the desktop (GTK 3 on Linux, dialog template 115 on Windows): a thin
// view of DialogLogic.
#include "platform/DialogControls.h"
#include "platform/NativeWindow.h"

namespace vantor::platform {

// Shows the dialog modally, above window parentWindow (owned by it) when that is not 0. Returns 1 after OK
// (once the logic has stored the settings), 2 after Cancel or Escape, 0 when no desktop can be opened.
int showConfigurationDialog(DialogLogic& logic, NativeWindowHandle parentWindow);

}  // namespace vantor::platform
