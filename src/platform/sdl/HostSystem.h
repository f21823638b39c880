#pragma once
// What the SDL backend needs from the system beneath SDL: each system's backend folder supplies these.
#include "platform/NativeWindow.h"

namespace vantor::platform::host {

// Whether the window a host named exists, asked so that a wrong id is a message and not a fatal error.
bool foreignWindowExists(NativeWindowHandle id);

// Called once the main window has its GL context: keeps the display's GL driver module loaded for the
// rest of the process, where the system would unload it.
void keepDisplayDriverLoaded();

// Whether a message box can reach the user's desktop (else it goes to standard error only).
bool desktopShowsMessageBoxes();

// Called before the audio output opens: the system's sound library keeps its complaints to itself when
// there is no sound card (the show then runs silent without a word).
void quietSoundLibrary();

}  // namespace vantor::platform::host
