#pragma once
// A window of the host's window system, as a number wide enough for any system's handle (an X window
// id, a pointer-sized window handle). 0 names no window.
#include <cstdint>

namespace vantor::platform {

using NativeWindowHandle = std::uintptr_t;

}  // namespace vantor::platform
