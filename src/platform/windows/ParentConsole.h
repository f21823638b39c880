#pragma once
// Text for the user of a command line. A screen saver is a windows program: started from a console it
// gets no standard streams of its own unless they were redirected, so it writes to the console of the
// program that started it.
#include <string>

namespace vantor::platform {

// Writes UTF-8 text to standard output (standard error for a fault) where the program has that
// stream, else to the parent's console; false when there is neither.
bool printToConsole(const std::string& text, bool fault);

}  // namespace vantor::platform
