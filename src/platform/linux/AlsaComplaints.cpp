#include <dlfcn.h>

#include "platform/sdl/HostSystem.h"

namespace vantor::platform::host {
namespace {

void ignoreAlsaComplaint(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// Without a sound card the ALSA library writes its complaints to standard error; the show runs
// silent without a word instead. The library stays loaded, so SDL's use of it sees the same handler.
void quietSoundLibrary() {
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (alsa == nullptr) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(ignoreAlsaComplaint);
}

}  // namespace vantor::platform::host
