#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include "platform/linux/CrtcGammaRamps.h"
#include "platform/linux/X11WindowInfo.h"

// X keeps a gamma ramp per CRTC (the scan-out engines of RandR), not per window: the show sets the
// ramps of the CRTCs that show its display's area, each at the size that CRTC has.
namespace vantor::platform::host {
namespace {

constexpr int kMaxKept = 16;

// The ramps the CRTCs had before the show set its own (the linear ramp where one could not be read).
struct KeptRamp {
    RRCrtc crtc = 0;
    XRRCrtcGamma* gamma = nullptr;
};
KeptRamp kept[kMaxKept];
int keptCount = 0;

bool hasRandr(Display* display) {
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    return XRRQueryExtension(display, &eventBase, &errorBase) && XRRQueryVersion(display, &major, &minor) &&
           (major > 1 || (major == 1 && minor >= 2));
}

bool shows(const XRRCrtcInfo& info, const SDL_Rect& area) {
    if (info.mode == None || info.noutput == 0) return false;
    const int right = info.x + static_cast<int>(info.width), bottom = info.y + static_cast<int>(info.height);
    return info.x < area.x + area.w && area.x < right && info.y < area.y + area.h && area.y < bottom;
}

Display* displayOf(SDL_Window* window) {
    Display* display = nullptr;
    Window id = 0;
    return xWindowOf(window, display, id) ? display : nullptr;
}

// Calls `use(crtc, gammaSize)` for every CRTC showing `area` that has a ramp, until it returns false.
template <typename Use>
void forEachCrtcShowing(Display* display, const SDL_Rect& area, Use use) {
    if (display == nullptr || !hasRandr(display)) return;
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
    if (resources == nullptr) return;
    bool more = true;
    for (int i = 0; i < resources->ncrtc && more; ++i) {
        XRRCrtcInfo* info = XRRGetCrtcInfo(display, resources, resources->crtcs[i]);
        if (info == nullptr) continue;
        const bool showing = shows(*info, area);
        XRRFreeCrtcInfo(info);
        const int size = showing ? XRRGetCrtcGammaSize(display, resources->crtcs[i]) : 0;
        if (size > 1) more = use(resources->crtcs[i], size);
    }
    XRRFreeScreenResources(resources);
}

// Entry i of `count` taken from the `from`-entry table at the same place of the input range.
int sampleAt(int i, int count, int from) { return static_cast<int>((static_cast<long>(i) * from) / count); }

XRRCrtcGamma* linearGamma(int size) {
    XRRCrtcGamma* gamma = XRRAllocGamma(size);
    if (gamma == nullptr) return nullptr;
    for (int i = 0; i < size; ++i)
        gamma->red[i] = gamma->green[i] = gamma->blue[i] = static_cast<unsigned short>(sampleAt(i, size, 65536));
    return gamma;
}

void keep(Display* display, RRCrtc crtc, int size) {
    for (int i = 0; i < keptCount; ++i)
        if (kept[i].crtc == crtc) return;
    if (keptCount == kMaxKept) return;
    XRRCrtcGamma* gamma = XRRGetCrtcGamma(display, crtc);
    if (gamma == nullptr) gamma = linearGamma(size);
    if (gamma == nullptr) return;
    kept[keptCount++] = {crtc, gamma};
}

}  // namespace

bool setCrtcGamma(SDL_Window* window, const SDL_Rect& area, const GammaRamp& ramp) {
    Display* display = displayOf(window);
    bool set = false;
    forEachCrtcShowing(display, area, [&](RRCrtc crtc, int size) {
        keep(display, crtc, size);
        XRRCrtcGamma* gamma = XRRAllocGamma(size);
        if (gamma == nullptr) return true;
        for (int i = 0; i < size; ++i) {
            const int at = sampleAt(i, size, 256);
            gamma->red[i] = ramp.red[at];
            gamma->green[i] = ramp.green[at];
            gamma->blue[i] = ramp.blue[at];
        }
        XRRSetCrtcGamma(display, crtc, gamma);
        XRRFreeGamma(gamma);
        set = true;
        return true;
    });
    if (set) XSync(display, False);
    return set;
}

void restoreCrtcGamma(SDL_Window* window) {
    Display* display = displayOf(window);
    for (int i = 0; i < keptCount; ++i) {
        if (display != nullptr) XRRSetCrtcGamma(display, kept[i].crtc, kept[i].gamma);
        XRRFreeGamma(kept[i].gamma);
        kept[i] = KeptRamp();
    }
    if (display != nullptr && keptCount > 0) XSync(display, False);
    keptCount = 0;
}

}  // namespace vantor::platform::host
