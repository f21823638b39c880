#include "platform/sdl/HostSystem.h"

#include <windows.h>

#include <cstdint>

namespace vantor::platform::host {

bool foreignWindowExists(NativeWindowHandle id) { return IsWindow(reinterpret_cast<HWND>(id)) != 0; }

// Windows keeps the GL driver loaded with the context, and its audio says nothing without a device.
void keepDisplayDriverLoaded() {}
void quietSoundLibrary() {}

}  // namespace vantor::platform::host
