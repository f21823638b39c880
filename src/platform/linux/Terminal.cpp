/*
 * Asks isatty whether standard error is attached to a terminal.
 */
#include "platform/Terminal.h"

#include <unistd.h>

namespace vantor::platform {

bool standardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace vantor::platform
