#include "platform/DesktopGuardian.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vantor::platform {
namespace {

constexpr char kReady = 'R';
constexpr char kFailed = 'F';
constexpr char kEndedCleanly = 'E';

int showEnd = -1;  // the show's end of the pipe to the guardian
pid_t guardian = -1;

struct CrtcState {
    RRCrtc crtc;
    int x, y;
    RRMode mode;
    Rotation rotation;
    std::vector<RROutput> outputs;
    XRRCrtcGamma* gamma;
};

struct ScreenState {
    int width, height, widthMm, heightMm;
    std::vector<CrtcState> crtcs;
};

// The screen's size as the server has it now: Xlib's copy is the one from when the connection opened,
// and this connection never hears of the show's mode switch.
bool screenSize(Display* display, Window root, int& width, int& height) {
    Window rootOfRoot;
    int x, y;
    unsigned int w, h, border, depth;
    if (XGetGeometry(display, root, &rootOfRoot, &x, &y, &w, &h, &border, &depth) == 0) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

void freeGamma(ScreenState& state) {
    for (CrtcState& crtc : state.crtcs)
        if (crtc.gamma != nullptr) XRRFreeGamma(crtc.gamma);
    state.crtcs.clear();
}

bool record(Display* display, Window root, ScreenState& state) {
    const int screen = DefaultScreen(display);
    int width = 0, height = 0;
    if (!screenSize(display, root, width, height)) return false;
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
    if (resources == nullptr) return false;
    // A size in millimetres of 0 is refused when the size is set again: 96 dots per inch then.
    const int widthMm = DisplayWidthMM(display, screen) > 0 ? DisplayWidthMM(display, screen) : width * 254 / 960;
    const int heightMm = DisplayHeightMM(display, screen) > 0 ? DisplayHeightMM(display, screen) : height * 254 / 960;
    freeGamma(state);
    state = {width, height, widthMm, heightMm, {}};
    for (int i = 0; i < resources->ncrtc; ++i) {
        XRRCrtcInfo* info = XRRGetCrtcInfo(display, resources, resources->crtcs[i]);
        if (info == nullptr) continue;
        CrtcState crtc{resources->crtcs[i], info->x, info->y, info->mode, info->rotation,
                       std::vector<RROutput>(info->outputs, info->outputs + info->noutput), nullptr};
        if (XRRGetCrtcGammaSize(display, crtc.crtc) > 0) crtc.gamma = XRRGetCrtcGamma(display, crtc.crtc);
        state.crtcs.push_back(crtc);
        XRRFreeCrtcInfo(info);
    }
    XRRFreeScreenResources(resources);
    return true;
}

bool sameGamma(const XRRCrtcGamma* a, const XRRCrtcGamma* b) {
    if (a == nullptr || b == nullptr || a->size != b->size) return a == b;
    for (int i = 0; i < a->size; ++i)
        if (a->red[i] != b->red[i] || a->green[i] != b->green[i] || a->blue[i] != b->blue[i]) return false;
    return true;
}

bool sameConfig(const CrtcState& a, const CrtcState& b) {
    return a.x == b.x && a.y == b.y && a.mode == b.mode && a.rotation == b.rotation && a.outputs == b.outputs;
}

bool sameScreen(const ScreenState& a, const ScreenState& b) {
    if (a.width != b.width || a.height != b.height || a.crtcs.size() != b.crtcs.size()) return false;
    for (size_t i = 0; i < a.crtcs.size(); ++i)
        if (!sameConfig(a.crtcs[i], b.crtcs[i]) || (a.crtcs[i].gamma != nullptr && !sameGamma(a.crtcs[i].gamma, b.crtcs[i].gamma)))
            return false;
    return true;
}

enum class Outcome { Untouched, PutBack, Failed };

// Only what differs from the record is set again, so a screen that nothing changed is left untouched.
// The screen is read again afterwards: what is reported is what the server now has.
Outcome putBack(Display* display, Window root, const ScreenState& state) {
    ScreenState now;
    if (!record(display, root, now)) return Outcome::Failed;
    if (sameScreen(state, now)) {
        freeGamma(now);
        return Outcome::Untouched;
    }
    XGrabServer(display);
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
    if (resources != nullptr) {
        // A CRTC that must change is switched off first, so none is larger than the screen while it is sized.
        for (size_t i = 0; i < state.crtcs.size() && i < now.crtcs.size(); ++i)
            if (!sameConfig(state.crtcs[i], now.crtcs[i]))
                XRRSetCrtcConfig(display, resources, state.crtcs[i].crtc, CurrentTime, 0, 0, None, RR_Rotate_0, nullptr, 0);
        XRRFreeScreenResources(resources);
    }
    if (now.width != state.width || now.height != state.height)
        XRRSetScreenSize(display, root, state.width, state.height, state.widthMm, state.heightMm);
    // Switching CRTCs off and sizing the screen move the server's configuration time on: fresh resources.
    resources = XRRGetScreenResourcesCurrent(display, root);
    for (size_t i = 0; resources != nullptr && i < state.crtcs.size() && i < now.crtcs.size(); ++i) {
        const CrtcState& crtc = state.crtcs[i];
        if (!sameConfig(crtc, now.crtcs[i]))
            XRRSetCrtcConfig(display, resources, crtc.crtc, CurrentTime, crtc.x, crtc.y, crtc.mode, crtc.rotation,
                             const_cast<RROutput*>(crtc.outputs.data()), static_cast<int>(crtc.outputs.size()));
        if (crtc.gamma != nullptr) XRRSetCrtcGamma(display, crtc.crtc, crtc.gamma);
    }
    if (resources != nullptr) XRRFreeScreenResources(resources);
    XUngrabServer(display);
    XSync(display, False);
    freeGamma(now);
    const bool restored = record(display, root, now) && sameScreen(state, now);
    freeGamma(now);
    return restored ? Outcome::PutBack : Outcome::Failed;
}

const char* outcomeText(Outcome outcome) {
    switch (outcome) {
    case Outcome::Untouched: return "the screens were as before";
    case Outcome::PutBack: return "the screens' modes and gamma are put back";
    case Outcome::Failed: break;
    }
    return "the screens' modes and gamma could not all be put back";
}

// A request the server refuses must not end the guardian before it has tried the rest.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// The guardian's whole life, in the child: record, report, wait for the show's word or its end.
[[noreturn]] void guard(int fromShow, int toShow) {
    // Signals meant for the show's process group (Ctrl+C, a closed terminal) must not end the guardian.
    setpgid(0, 0);
    signal(SIGINT, SIG_IGN);
    signal(SIGHUP, SIG_IGN);
    signal(SIGTERM, SIG_IGN);
    Display* display = XOpenDisplay(nullptr);
    int eventBase = 0, errorBase = 0;
    ScreenState state;
    const bool recorded = display != nullptr && XRRQueryExtension(display, &eventBase, &errorBase) &&
                          record(display, DefaultRootWindow(display), state);
    const char answer = recorded ? kReady : kFailed;
    if (write(toShow, &answer, 1) != 1 || !recorded) _exit(0);
    close(toShow);
    char word = 0;
    ssize_t n;
    while ((n = read(fromShow, &word, 1)) < 0 && errno == EINTR) {
    }
    if (n == 1 && word == kEndedCleanly) _exit(0);
    // The show is gone without its take-down.
    XSetErrorHandler(ignoreXError);
    const Outcome outcome = putBack(display, DefaultRootWindow(display), state);
    XCloseDisplay(display);
    char text[160];
    int length = snprintf(text, sizeof text, "vantor3d: the show ended without its take-down; %s\n", outcomeText(outcome));
    ssize_t written = write(STDERR_FILENO, text, static_cast<size_t>(length));
    (void)written;
    _exit(0);
}

}  // namespace

bool startDesktopGuardian() {
    if (guardian > 0) return true;
    int toGuardian[2], fromGuardian[2];
    if (pipe2(toGuardian, O_CLOEXEC) != 0) return false;
    if (pipe2(fromGuardian, O_CLOEXEC) != 0) {
        close(toGuardian[0]);
        close(toGuardian[1]);
        return false;
    }
    fflush(nullptr);  // nothing buffered is written twice
    const pid_t child = fork();
    if (child == 0) {
        close(toGuardian[1]);
        close(fromGuardian[0]);
        guard(toGuardian[0], fromGuardian[1]);
    }
    close(toGuardian[0]);
    close(fromGuardian[1]);
    char answer = 0;
    ssize_t n = -1;
    if (child > 0)
        while ((n = read(fromGuardian[0], &answer, 1)) < 0 && errno == EINTR) {
        }
    close(fromGuardian[0]);
    if (child < 0 || n != 1 || answer != kReady) {
        close(toGuardian[1]);
        if (child > 0) waitpid(child, nullptr, 0);
        return false;
    }
    showEnd = toGuardian[1];
    guardian = child;
    return true;
}

void stopDesktopGuardian() {
    if (guardian <= 0) return;
    const char word = kEndedCleanly;
    ssize_t written = write(showEnd, &word, 1);
    (void)written;
    close(showEnd);
    waitpid(guardian, nullptr, 0);
    showEnd = -1;
    guardian = -1;
}

}  // namespace vantor::platform
