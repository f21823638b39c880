#include <dlfcn.h>
#include <link.h>

#include <cstring>

#include "platform/sdl/HostSystem.h"

namespace vantor::platform::host {
namespace {

int keepIfDisplayDriver(dl_phdr_info* info, size_t, void*) {
    const char* path = info->dlpi_name;
    const bool driver = path != nullptr && strstr(path, "/dri/") != nullptr && strstr(path, "_dri.so") != nullptr;
    // Under Wayland the driver comes through EGL, whose vendor library SDL unloads with the video system.
    const bool eglVendor = path != nullptr && strstr(path, "libEGL_mesa.so") != nullptr;
    if (driver || eglVendor) dlopen(path, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

}  // namespace

// The GL library loads a driver module for the display with the context and unloads it when the display
// closes. It stays to the end of the process instead: a show loads it once anyway, and what the driver
// keeps for the process is then still in a module that leak checks can name.
void keepDisplayDriverLoaded() { dl_iterate_phdr(keepIfDisplayDriver, nullptr); }

}  // namespace vantor::platform::host
