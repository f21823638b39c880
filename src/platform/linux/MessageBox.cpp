#include "platform/MessageBox.h"

#include <SDL.h>

#include <cstdio>

#include "platform/sdl/HostSystem.h"

namespace vantor::platform {
namespace {
bool desktopAllowed = false;
}

void allowDesktopMessageBoxes(bool allowed) { desktopAllowed = allowed; }

void showMessageBox(const char* caption, const char* text, MessageIcon icon) {
    fprintf(stderr, "%s%s%s\n", caption, *caption ? ": " : "", text);
    if (!desktopAllowed || !host::desktopShowsMessageBoxes()) return;
    Uint32 flags = icon == MessageIcon::Error     ? SDL_MESSAGEBOX_ERROR
                   : icon == MessageIcon::Warning ? SDL_MESSAGEBOX_WARNING
                                                  : SDL_MESSAGEBOX_INFORMATION;
    SDL_ShowSimpleMessageBox(flags, caption, text, nullptr);
}

// A program on Linux always has its standard streams.
void showLongText(const char* caption, const char* text, bool fault) {
    if (fault) {
        fprintf(stderr, "%s: %s\n", caption, text);
        return;
    }
    fputs(text, stdout);
    fflush(stdout);
}

}  // namespace vantor::platform
