#pragma once
// The show's windows on the desktop: the main window that carries the GL context, black covers over the
// other displays, the display mode, the cursor and the input queue. One set per process.
//
// The mode of a switched display belongs to the main window: it is made when the windows are shown and
// undone when they close, also on every way out that closeDesktop runs on.
#include "platform/GlContext.h"
#include "platform/InputEvent.h"
#include "platform/NativeWindow.h"

namespace vantor::platform {

enum class ShowSurface {
    SwitchedMode,   // full screen at a mode of its own
    DesktopMode,    // full screen at the desktop's own mode
    Window,         // a normal window on the desktop
    ForeignWindow,  // an existing X window that a host gave us, at its size
};

struct MainWindowRequest {
    ShowSurface surface = ShowSurface::DesktopMode;
    int display = 0;
    int width = 0;  // SwitchedMode: the mode; Window: the window's size
    int height = 0;
    int bitsPerPixel = 32;
    NativeWindowHandle foreignWindow = 0;  // ForeignWindow
    const char* title = "";
};

// Brings up the desktop's video system; false (with the reason on standard error) without a display.
// hosted: a host owns the screen and its saver, so the desktop's own screen saver is left alone.
bool openDesktop(bool hosted);

// The main window and its GL context (RGBA 8888, depth 24, stencil 8, double buffered, compatibility
// profile), not yet shown. nullptr, with the reason on standard error, when it cannot be made.
GlContext* createMainWindow(const MainWindowRequest& request);

// Gives the main window the program's icon: rgba holds width * height pixels, top row first.
void setMainWindowIcon(const unsigned char* rgba, int width, int height);
// A black cover over the whole of `display`, not yet shown; its handle, or nullptr when it cannot be made.
void* createCoverWindow(int display, const char* title);
// The main window's handle; nullptr before createMainWindow.
void* mainWindow();

// Shows the main window, then the covers, raised above everything, and gives the main window the
// keyboard. A switched mode takes effect here.
void showShowWindows();

void hideCursor();
void showCursor();
// Puts the pointer on the centre of the main window.
void centreCursorOnMainWindow();

// True once the main window is gone (a host destroyed it); the show then ends as on a close.
bool mainWindowGone();

// The next input waiting for the show's windows; false when none is waiting. Covers are repainted
// black here when they need it.
bool pollInput(InputEvent& event);

// The X id of the root window of the default screen; 0 without a display.
NativeWindowHandle rootWindowId();
// Why this system cannot draw into a window that a host names (--window-id, --root); nullptr where it can.
const char* hostWindowRefusal();

// Closes every show window and the context (the display's mode comes back with them) and shows the
// cursor again. Safe to call more than once and when nothing is open; also run at process exit.
void closeDesktop();

}  // namespace vantor::platform
