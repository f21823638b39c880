#pragma once
// A picture encoded as a PNG file's bytes (the caller writes them where it writes files).
#include <string>

namespace vantor::platform {

// rgba: width x height pixels of 4 bytes, bottom row first (as GL reads them back). False when the
// encoder fails.
bool encodePngBottomUp(int width, int height, const unsigned char* rgba, std::string* png);

}  // namespace vantor::platform
