#include "platform/DesktopWindows.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Displays.h"
#include "platform/linux/CrtcGamma.h"
#include "platform/linux/ShowWindowWatch.h"

namespace vantor::platform {
namespace {

constexpr int kMaxCovers = 8;

bool fullScreen(ShowSurface surface) { return surface == ShowSurface::SwitchedMode || surface == ShowSurface::DesktopMode; }

class DesktopGlContext final : public GlContext {
public:
    bool makeCurrent() override { return window != nullptr && SDL_GL_MakeCurrent(window, context) == 0; }
    void swapBuffers() override { SDL_GL_SwapWindow(window); }
    void* procAddress(const char* name) override { return SDL_GL_GetProcAddress(name); }
    // Whether the driver can change it shows when it is set.
    bool hasSwapInterval() override { return true; }
    bool setSwapInterval(int interval) override { return SDL_GL_SetSwapInterval(interval) == 0; }
    // The ramps of the CRTCs under the show's display (X keeps one per CRTC, not per window). Only a
    // show that owns the screen changes them: a window or a host's window leaves the desktop's alone.
    bool getGammaRamp(GammaRamp& ramp) override {
        linux_x11::ScreenArea area;
        return screenArea(area) && linux_x11::readCrtcGamma(xDisplay, area, ramp);
    }
    bool setGammaRamp(const GammaRamp& ramp) override {
        linux_x11::ScreenArea area;
        return screenArea(area) && linux_x11::setCrtcGamma(xDisplay, area, ramp);
    }
    int width() const override {
        int w = 0, h = 0;
        drawableSize(w, h);
        return w;
    }
    int height() const override {
        int w = 0, h = 0;
        drawableSize(w, h);
        return h;
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ShowSurface surface = ShowSurface::DesktopMode;
    Display* xDisplay = nullptr;  // the video system's connection, for what it has no call of its own for

private:
    bool screenArea(linux_x11::ScreenArea& area) const {
        SDL_Rect bounds;
        const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : -1;
        if (xDisplay == nullptr || !fullScreen(surface) || display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0)
            return false;
        area = {bounds.x, bounds.y, bounds.w, bounds.h};
        return true;
    }
    // A host's window changes size behind the video system's back; the watch hears of it.
    void drawableSize(int& w, int& h) const {
        if (surface == ShowSurface::ForeignWindow && linux_x11::showWindowSize(w, h)) return;
        SDL_GL_GetDrawableSize(window, &w, &h);
    }
};

// Everything the show has open on the desktop, so that every way out can close it.
struct Desktop {
    bool videoUp = false;
    bool exitHookSet = false;
    bool cursorHidden = false;
    ShowSurface surface = ShowSurface::DesktopMode;
    DesktopGlContext main;
    SDL_Window* covers[kMaxCovers] = {};
    int coverCount = 0;
} desktop;

// The covers are painted in plain memory (see openDesktop); the show's context stays the current one.
void paintBlack(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window);
    desktop.main.makeCurrent();
}

bool isCover(Uint32 windowId) {
    for (int i = 0; i < desktop.coverCount; ++i)
        if (SDL_GetWindowID(desktop.covers[i]) == windowId) return true;
    return false;
}

bool isMain(Uint32 windowId) { return desktop.main.window != nullptr && SDL_GetWindowID(desktop.main.window) == windowId; }

// Printable keys by their character, the others by their position on the keyboard, above 127.
int keyCode(const SDL_Keysym& key) {
    if (key.sym > 0 && key.sym < 128) return static_cast<int>(key.sym);
    return 128 + static_cast<int>(key.scancode) % 127;
}

bool isSystemKey(const SDL_Keysym& key) {
    return key.sym == SDLK_F10 || key.sym == SDLK_LALT || key.sym == SDLK_RALT || (key.mod & KMOD_ALT) != 0;
}

MouseButton buttonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    default: return MouseButton::Other;
    }
}

int ignoreXError(Display*, XErrorEvent*) { return 0; }

// Asked on a connection of our own: the video system ends the process on an X error, where a window id
// that names no window is only a mistake to report.
bool xWindowExists(unsigned long id) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    XErrorHandler previous = XSetErrorHandler(ignoreXError);
    XWindowAttributes attributes;
    const bool exists = XGetWindowAttributes(display, id, &attributes) != 0;
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return exists;
}

void setGlAttributes() {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
}

// The display mode nearest to the one asked for; false when the display has none as large.
bool closestMode(const MainWindowRequest& request, SDL_DisplayMode& mode) {
    SDL_DisplayMode wanted = {};
    wanted.format = request.bitsPerPixel == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
    wanted.w = request.width;
    wanted.h = request.height;
    return SDL_GetClosestDisplayMode(request.display, &wanted, &mode) != nullptr;
}

SDL_Window* makeMainWindow(const MainWindowRequest& request) {
    const int x = static_cast<int>(SDL_WINDOWPOS_UNDEFINED_DISPLAY(request.display));
    const Uint32 onTop = SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR;
    switch (request.surface) {
    case ShowSurface::SwitchedMode: {
        SDL_DisplayMode mode;
        if (closestMode(request, mode)) {
            SDL_Window* window = SDL_CreateWindow(request.title, x, x, mode.w, mode.h,
                                                  SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_FULLSCREEN | onTop);
            if (window != nullptr && SDL_SetWindowDisplayMode(window, &mode) == 0) return window;
            if (window != nullptr) SDL_DestroyWindow(window);
        }
        // No such mode on this display: the desktop's own mode is the nearest there is.
        fprintf(stderr, "vantor3d: no display mode %dx%d, showing at the desktop's own mode\n", request.width,
                request.height);
        desktop.surface = ShowSurface::DesktopMode;
        return SDL_CreateWindow(request.title, x, x, request.width, request.height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_FULLSCREEN_DESKTOP | onTop);
    }
    case ShowSurface::DesktopMode:
        return SDL_CreateWindow(request.title, x, x, request.width, request.height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_FULLSCREEN_DESKTOP | onTop);
    case ShowSurface::Window:
        return SDL_CreateWindow(request.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, request.width,
                                request.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    case ShowSurface::ForeignWindow:
        if (!xWindowExists(request.foreignWindow)) {
            SDL_SetError("there is no X window 0x%lx", request.foreignWindow);
            return nullptr;
        }
        // The host chose the window's visual, and the pixels must fit it: the server refuses every
        // picture put into a window of depth 24 from a context made for another visual. Without a
        // profile asked for, the context is made for the window's own visual (GL's compatibility
        // profile all the same).
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, 0);
        SDL_SetHint(SDL_HINT_VIDEO_FOREIGN_WINDOW_OPENGL, "1");
        return SDL_CreateWindowFrom(reinterpret_cast<const void*>(static_cast<uintptr_t>(request.foreignWindow)));
    }
    return nullptr;
}

void closeAtExit() { closeDesktop(); }

// The X connection and window id behind a window of the video system.
bool xWindowOf(SDL_Window* window, Display*& display, Window& id) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
    display = info.info.x11.display;
    id = info.info.x11.window;
    return true;
}

int keepIfDisplayDriver(dl_phdr_info* info, size_t, void*) {
    const char* path = info->dlpi_name;
    if (path != nullptr && strstr(path, "/dri/") != nullptr && strstr(path, "_dri.so") != nullptr)
        dlopen(path, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

// The GL library loads a driver module for the display with the context and unloads it when the display
// closes. It stays to the end of the process instead: a show loads it once anyway, and what the driver
// keeps for the process is then still in a module that leak checks can name.
void keepDisplayDriverLoaded() { dl_iterate_phdr(keepIfDisplayDriver, nullptr); }

}  // namespace

bool openDesktop(bool hosted) {
    // Several windows on several displays: a full-screen one must not give way when another takes focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A window's surface would otherwise be drawn through a GL renderer of its own, whose context then
    // takes the show's GL calls: a cover's black paint would leave the show drawing into nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!desktop.videoUp) {
        if (!displayReachable()) {
            fprintf(stderr, "vantor3d: no display to show on ($DISPLAY is not set)\n");
            return false;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            fprintf(stderr, "vantor3d: no display to show on: %s\n", SDL_GetError());
            return false;
        }
        desktop.videoUp = true;
    }
    // Under a host the host's saver is running us and keeps its say; on our own we keep the desktop's
    // saver from starting over the show.
    if (hosted) SDL_EnableScreenSaver();
    else SDL_DisableScreenSaver();
    if (!desktop.exitHookSet) {
        desktop.exitHookSet = true;
        atexit(closeAtExit);
    }
    return true;
}

GlContext* createMainWindow(const MainWindowRequest& request) {
    if (!desktop.videoUp || desktop.main.window != nullptr) return nullptr;
    desktop.surface = request.surface;
    setGlAttributes();
    SDL_Window* window = makeMainWindow(request);
    if (window == nullptr) {
        fprintf(stderr, "vantor3d: the show's window cannot be made: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        fprintf(stderr, "vantor3d: no OpenGL context for the show's window: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    keepDisplayDriverLoaded();
    desktop.main.window = window;
    desktop.main.context = context;
    desktop.main.surface = desktop.surface;
    Window id = 0;
    if (xWindowOf(window, desktop.main.xDisplay, id)) linux_x11::watchShowWindow(id);
    return &desktop.main;
}

void setMainWindowIcon(const unsigned char* rgba, int width, int height) {
    if (desktop.main.window == nullptr || width <= 0 || height <= 0) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba), width, height, 32, width * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(desktop.main.window, icon);  // SDL keeps a copy
    SDL_FreeSurface(icon);
}

void* createCoverWindow(int display, const char* title) {
    SDL_Rect area;
    if (!desktop.videoUp || desktop.coverCount == kMaxCovers || SDL_GetDisplayBounds(display, &area) != 0) return nullptr;
    const int at = static_cast<int>(SDL_WINDOWPOS_UNDEFINED_DISPLAY(display));
    SDL_Window* cover = SDL_CreateWindow(title, at, at, area.w, area.h,
                                         SDL_WINDOW_HIDDEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS |
                                             SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR);
    if (cover == nullptr) {
        fprintf(stderr, "vantor3d: no cover window for display %d: %s\n", display, SDL_GetError());
        return nullptr;
    }
    desktop.covers[desktop.coverCount++] = cover;
    return cover;
}

void* mainWindow() { return desktop.main.window; }

void showShowWindows() {
    if (desktop.main.window == nullptr) return;
    if (desktop.surface != ShowSurface::ForeignWindow) SDL_ShowWindow(desktop.main.window);
    for (int i = 0; i < desktop.coverCount; ++i) {
        SDL_ShowWindow(desktop.covers[i]);
        paintBlack(desktop.covers[i]);
    }
    if (desktop.surface != ShowSurface::ForeignWindow) {
        SDL_RaiseWindow(desktop.main.window);
        SDL_SetWindowInputFocus(desktop.main.window);
    }
    desktop.main.makeCurrent();
}

void hideCursor() {
    SDL_ShowCursor(SDL_DISABLE);
    desktop.cursorHidden = true;
}

void showCursor() {
    if (!desktop.cursorHidden) return;
    SDL_ShowCursor(SDL_ENABLE);
    desktop.cursorHidden = false;
}

void centreCursorOnMainWindow() {
    if (desktop.main.window == nullptr) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(desktop.main.window, &w, &h);
    SDL_WarpMouseInWindow(desktop.main.window, w / 2, h / 2);
}

bool mainWindowGone() { return desktop.main.window != nullptr && linux_x11::showWindowGone(); }

bool pollInput(InputEvent& event) {
    // A host that destroys the window ends the show as a close would.
    if (mainWindowGone()) {
        event = InputEvent();
        event.kind = InputKind::CloseRequest;
        return true;
    }
    SDL_Event sdl;
    while (SDL_PollEvent(&sdl) == 1) {
        event = InputEvent();
        switch (sdl.type) {
        case SDL_QUIT:
            event.kind = InputKind::CloseRequest;
            return true;
        case SDL_WINDOWEVENT:
            if (sdl.window.event == SDL_WINDOWEVENT_CLOSE) {
                event.kind = InputKind::CloseRequest;
                return true;
            }
            if (sdl.window.event == SDL_WINDOWEVENT_EXPOSED && isCover(sdl.window.windowID))
                paintBlack(SDL_GetWindowFromID(sdl.window.windowID));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            event.kind = sdl.type == SDL_KEYDOWN ? InputKind::KeyDown : InputKind::KeyUp;
            event.key = keyCode(sdl.key.keysym);
            event.systemKey = isSystemKey(sdl.key.keysym);
            return true;
        case SDL_MOUSEBUTTONDOWN:
            event.kind = InputKind::ButtonDown;
            event.button = buttonOf(sdl.button.button);
            return true;
        case SDL_MOUSEWHEEL:
            event.kind = InputKind::Wheel;
            return true;
        case SDL_MOUSEMOTION: {
            // Only the main window measures the pointer: its centre is where the cursor is put back.
            if (!isMain(sdl.motion.windowID)) break;
            int w = 0, h = 0;
            SDL_GetWindowSize(desktop.main.window, &w, &h);
            event.kind = InputKind::MouseMove;
            event.offsetX = sdl.motion.x - w / 2;
            event.offsetY = sdl.motion.y - h / 2;
            return true;
        }
        default:
            break;
        }
    }
    return false;
}

unsigned long rootWindowId() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 0;
    const unsigned long root = DefaultRootWindow(display);
    XCloseDisplay(display);
    return root;
}

void closeDesktop() {
    linux_x11::restoreCrtcGamma(desktop.main.xDisplay);
    for (int i = desktop.coverCount - 1; i >= 0; --i) SDL_DestroyWindow(desktop.covers[i]);
    desktop.coverCount = 0;
    if (desktop.main.context != nullptr) {
        SDL_GL_MakeCurrent(desktop.main.window, nullptr);
        SDL_GL_DeleteContext(desktop.main.context);
        desktop.main.context = nullptr;
    }
    // A full-screen window takes its mode with it; a foreign window stays with its host.
    if (desktop.main.window != nullptr) SDL_DestroyWindow(desktop.main.window);
    desktop.main.window = nullptr;
    showCursor();
    // Errors about a window the host has destroyed arrive late; they meet the watch's handler here.
    if (desktop.main.xDisplay != nullptr) XSync(desktop.main.xDisplay, False);
    desktop.main.xDisplay = nullptr;
    if (desktop.videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    desktop.videoUp = false;
    linux_x11::stopWatchingShowWindow();
}

}  // namespace vantor::platform
