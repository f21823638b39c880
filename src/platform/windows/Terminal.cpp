/*
 * Tells whether standard error goes to a console-like device.
 */
#include "platform/Terminal.h"

#include <io.h>

#include <cstdio>

namespace vantor::platform {

bool standardErrorIsTerminal() { return _isatty(_fileno(stderr)) != 0; }

}  // namespace vantor::platform
