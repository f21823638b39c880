#pragma once
// What the SDL backend needs from the system beneath SDL: each system's backend folder supplies these.
// On Linux each part has a file named for the X11 or system mechanism that serves it:
//   foreignWindowExists                  linux/X11ForeignWindow.cpp
//   keepDisplayDriverLoaded              linux/DisplayDriverModule.cpp
//   watchMainWindow ... stopWatching...  linux/MainWindowWatch.cpp
//   placeWindowOn                        linux/X11WindowPlacement.cpp
//   chooseVideoDriver, onCompositor      linux/WaylandSession.cpp
//   setDisplayGamma, restoreDisplayGamma linux/DisplayGamma.cpp (linux/CrtcGammaRamps.cpp on X11,
//                                        linux/WaylandGammaControl.cpp on Wayland)
//   desktopShowsMessageBoxes             linux/DisplayReachable.cpp
//   quietSoundLibrary                    linux/AlsaComplaints.cpp
// On Windows they are all in windows/HostSystem.cpp but desktopShowsMessageBoxes
// (windows/DisplayReachable.cpp).
#include <SDL.h>

#include "platform/GlContext.h"
#include "platform/NativeWindow.h"

namespace vantor::platform::host {

// Before the video system starts: the driver for the session (SDL's Wayland driver under a
// compositor, unless $SDL_VIDEODRIVER names another).
void chooseVideoDriver();
// Whether the video system runs on a Wayland compositor, which lets no client switch a mode, move the
// pointer or paint a window without a GL context of its own.
bool onCompositor();

// Whether the window a host named exists, asked so that a wrong id is a message and not a fatal error.
bool foreignWindowExists(NativeWindowHandle id);

// Called once the main window has its GL context: keeps the display's GL driver module loaded for the
// rest of the process, where the system would unload it.
void keepDisplayDriverLoaded();

// The main window, once it has its context, is watched for what a host or a window manager does to it
// behind SDL's back: its size and its end. Errors the system reports about it once it is gone (the
// next buffer swap into a window destroyed under the show always fails) are expected and swallowed.
void watchMainWindow(SDL_Window* window);
bool mainWindowGone();
// The size the system last reported for the main window; false when it reported none.
bool mainWindowSize(int& width, int& height);
// After the main window is destroyed, before the video system closes: what the system still had to
// say about the window has been heard, and its other errors go where they went before.
void stopWatchingMainWindow();

// Puts a full-screen window at exactly `area` (desktop coordinates) and checks that it stands there;
// false when it does not, after a moment of trying.
bool placeWindowOn(SDL_Window* window, const SDL_Rect& area);

// The gamma ramp of the display hardware showing `area` (desktop coordinates) of the main window's
// screen. The backend is the one keeper of the display's own ramps: those found there are kept the
// first time one is set, at their full size, and restoreDisplayGamma puts them back exactly (the
// linear ramp where one could not be read); it does nothing when none was set.
bool setDisplayGamma(SDL_Window* window, const SDL_Rect& area, const GammaRamp& ramp);
void restoreDisplayGamma(SDL_Window* window);

// Whether a message box can reach the user's desktop (else it goes to standard error only).
bool desktopShowsMessageBoxes();

// Called before the audio output opens: the system's sound library keeps its complaints to itself when
// there is no sound card (the show then runs silent without a word).
void quietSoundLibrary();

}  // namespace vantor::platform::host
