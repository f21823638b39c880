#pragma once
// Writing a picture as a PNG file.
namespace vantor::platform {

// rgba: width x height pixels of 4 bytes, bottom row first (as GL reads them back).
// False, with a message on standard error, when the file cannot be written.
bool writePngBottomUp(const char* path, int width, int height, const unsigned char* rgba);

}  // namespace vantor::platform
