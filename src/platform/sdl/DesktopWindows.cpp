#include "platform/DesktopWindows.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/Displays.h"
#include "platform/OpenGl.h"
#include "platform/common/LargeAllocations.h"
#include "platform/sdl/HostSystem.h"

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
    // The ramp of the display the show fills, set where the system keeps it. Only a show that owns the
    // screen changes it: a window or a host's window leaves the desktop's ramp alone.
    bool setGammaRamp(const GammaRamp& ramp) override {
        SDL_Rect area;
        return screenArea(area) && host::setDisplayGamma(window, area, ramp);
    }
    void restoreGammaRamp() override { host::restoreDisplayGamma(window); }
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

private:
    bool screenArea(SDL_Rect& area) const {
        const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : -1;
        return fullScreen(surface) && display >= 0 && SDL_GetDisplayBounds(display, &area) == 0;
    }
    // A host's window changes size behind the video system's back; the system's watch hears of it.
    void drawableSize(int& w, int& h) const {
        if (surface == ShowSurface::ForeignWindow && host::mainWindowSize(w, h)) return;
        SDL_GL_GetDrawableSize(window, &w, &h);
    }
};

// Everything the show has open on the desktop, so that every way out can close it.
struct Desktop {
    bool videoUp = false;
    bool exitHookSet = false;
    bool cursorHidden = false;
    bool pointerCentred = false;  // since the windows were shown
    ShowSurface surface = ShowSurface::DesktopMode;
    DesktopGlContext main;
    SDL_Window* covers[kMaxCovers] = {};
    SDL_GLContext coverContexts[kMaxCovers] = {};  // under a compositor only
    int coverCount = 0;
} desktop;

// The covers are painted in plain memory (see openDesktop), or under a compositor, which has no such
// surfaces, cleared in GL contexts of their own; the show's context stays the current one.
void paintBlack(SDL_Window* window) {
    for (int i = 0; i < desktop.coverCount; ++i) {
        if (desktop.covers[i] != window || desktop.coverContexts[i] == nullptr) continue;
        SDL_GL_MakeCurrent(window, desktop.coverContexts[i]);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        desktop.main.makeCurrent();
        return;
    }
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
        if (!host::foreignWindowExists(request.foreignWindow)) {
            SDL_SetError("there is no X window 0x%llx", static_cast<unsigned long long>(request.foreignWindow));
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

}  // namespace

bool openDesktop(bool hosted) {
    // Several windows on several displays: a full-screen one must not give way when another takes focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A window's surface would otherwise be drawn through a GL renderer of its own, whose context then
    // takes the show's GL calls: a cover's black paint would leave the show drawing into nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!desktop.videoUp) {
        host::chooseVideoDriver();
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
    // saver from starting over the show. A compositor's idle handling is its lock: the show comes
    // before it, never instead of it.
    if (hosted || host::onCompositor()) SDL_EnableScreenSaver();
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
    returnLargeBlocksToSystem();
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
    host::keepDisplayDriverLoaded();
    desktop.main.window = window;
    desktop.main.context = context;
    desktop.main.surface = desktop.surface;
    host::watchMainWindow(window);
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
    const bool withGl = host::onCompositor();
    SDL_Window* cover = SDL_CreateWindow(title, at, at, area.w, area.h,
                                         SDL_WINDOW_HIDDEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS |
                                             SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR |
                                             (withGl ? SDL_WINDOW_OPENGL : 0));
    SDL_GLContext context = withGl && cover != nullptr ? SDL_GL_CreateContext(cover) : nullptr;
    if (cover == nullptr || (withGl && context == nullptr)) {
        fprintf(stderr, "vantor3d: no cover window for display %d: %s\n", display, SDL_GetError());
        if (cover != nullptr) SDL_DestroyWindow(cover);
        desktop.main.makeCurrent();
        return nullptr;
    }
    // A cover's black waits for no frame.
    if (context != nullptr) SDL_GL_SetSwapInterval(0);
    desktop.main.makeCurrent();
    desktop.coverContexts[desktop.coverCount] = context;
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
    // The mode is switched as the window appears: then it must cover exactly the output it switched.
    SDL_Rect output;
    if (desktop.surface == ShowSurface::SwitchedMode &&
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(desktop.main.window), &output) == 0 &&
        !host::placeWindowOn(desktop.main.window, output))
        fprintf(stderr, "vantor3d: the show's window does not cover its display (%dx%d at %d,%d)\n", output.w,
                output.h, output.x, output.y);
    desktop.pointerCentred = false;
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
    // The moves the system reports as the windows appear measure wherever the pointer happened to be,
    // not a move of the user's: the first centring forgets them.
    if (!desktop.pointerCentred) {
        SDL_PumpEvents();
        SDL_FlushEvent(SDL_MOUSEMOTION);
        desktop.pointerCentred = true;
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(desktop.main.window, &w, &h);
    SDL_WarpMouseInWindow(desktop.main.window, w / 2, h / 2);
}

bool mainWindowGone() { return desktop.main.window != nullptr && host::mainWindowGone(); }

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
            // A compositor puts the pointer back for no client: there each move counts from the last.
            if (host::onCompositor()) {
                event.offsetX = sdl.motion.xrel;
                event.offsetY = sdl.motion.yrel;
            }
            return true;
        }
        default:
            break;
        }
    }
    return false;
}

void closeDesktop() {
    if (desktop.main.window != nullptr) host::restoreDisplayGamma(desktop.main.window);
    for (int i = desktop.coverCount - 1; i >= 0; --i) {
        if (desktop.coverContexts[i] != nullptr) {
            SDL_GL_MakeCurrent(desktop.covers[i], nullptr);
            SDL_GL_DeleteContext(desktop.coverContexts[i]);
            desktop.coverContexts[i] = nullptr;
        }
        SDL_DestroyWindow(desktop.covers[i]);
    }
    desktop.coverCount = 0;
    if (desktop.main.context != nullptr) {
        SDL_GL_MakeCurrent(desktop.main.window, nullptr);
        SDL_GL_DeleteContext(desktop.main.context);
        desktop.main.context = nullptr;
    }
    // A full-screen window takes its mode with it; a foreign window stays with its host.
    if (desktop.main.window != nullptr) {
        SDL_DestroyWindow(desktop.main.window);
        host::stopWatchingMainWindow();
    }
    desktop.main.window = nullptr;
    showCursor();
    if (desktop.videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    desktop.videoUp = false;
}

}  // namespace vantor::platform
