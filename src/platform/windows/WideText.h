#pragma once
// Our texts are UTF-8; Windows' own calls take UTF-16.
#include <string>

namespace vantor::platform {

std::wstring widened(const std::string& utf8);
std::string narrowed(const std::wstring& utf16);
// The system's message for an error code (GetLastError, or a registry result), without the line end.
std::string systemErrorText(unsigned long code);

}  // namespace vantor::platform
