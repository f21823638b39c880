/*
 * Shows a fixed picture in a child window placed inside a given X window, over an X connection of
 * its own. runPreviewWindow checks the parent, creates the child in the parent's visual, converts
 * the picture once with makeImage and then blocks in an event loop until either window is
 * destroyed. It returns 0 when it cannot begin and 1 after the loop; a lost connection instead
 * ends the process through endQuietly. Failed X requests are noted in requestFailed, which the
 * set-up steps read after an XSync.
 */
#include "platform/PreviewWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>

#include <cstdlib>
#include <cstring>

#include "platform/linux/WaylandSession.h"

namespace vantor::platform {
namespace {

bool requestFailed = false;

// Stands in for Xlib's default handler, which would end the process on an error such as a parent
// that vanishes midway.
int noteFailure(Display*, XErrorEvent*) {
    requestFailed = true;
    return 0;
}

// The host's display went away: so did the window the preview lived in.
int endQuietly(Display*) { std::exit(0); }

// Counts the zero bits below the mask: 0xFF0000 gives 16, and an empty mask gives 0 instead of
// looping forever.
int maskShift(unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// Fits an 8-bit value to the mask's width: for 0xF800, five bits wide from bit 11, 255 becomes 31
// and then 0xF800. Masks wider than eight bits shift the value up instead.
unsigned long maskPixel(unsigned long mask, uint8_t value) {
    int width = 0;
    for (unsigned long m = mask >> maskShift(mask); m & 1; m >>= 1) ++width;
    unsigned long scaled = width >= 8 ? static_cast<unsigned long>(value) << (width - 8) : value >> (8 - width);
    return (scaled << maskShift(mask)) & mask;
}

// The picture in the parent's visual, made once; nullptr for a visual that is not true colour.
XImage* makeImage(Display* display, Visual* visual, int depth, const PreviewPicture& picture) {
    if (picture.rgb == nullptr || picture.width == 0 || picture.height == 0) return nullptr;
    if (visual->red_mask == 0 || visual->green_mask == 0 || visual->blue_mask == 0) return nullptr;
    // Four bytes a pixel are enough up to 32 bits per pixel. XDestroyImage later frees this block
    // along with the image, so it must come from the C allocator.
    char* data = static_cast<char*>(std::calloc(size_t(picture.width) * picture.height, 4));
    if (data == nullptr) return nullptr;
    XImage* image = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, data, picture.width,
                                 picture.height, 32, 0);
    if (image == nullptr) {
        std::free(data);
        return nullptr;
    }
    // The source is read as packed rows of three bytes a pixel, red, green, blue, with no padding
    // between rows.
    const uint8_t* source = picture.rgb;
    for (uint32_t y = 0; y < picture.height; ++y) {
        for (uint32_t x = 0; x < picture.width; ++x, source += 3) {
            XPutPixel(image, static_cast<int>(x), static_cast<int>(y),
                      maskPixel(visual->red_mask, source[0]) | maskPixel(visual->green_mask, source[1]) |
                          maskPixel(visual->blue_mask, source[2]));
        }
    }
    return image;
}

}  // namespace

const char* previewRefusal() {
    return host::waylandSession() ? "paints into an X window, which needs X11; this is a Wayland session" : nullptr;
}

int runPreviewWindow(NativeWindowHandle parentWindow, const PreviewPicture& picture) {
    if (parentWindow == 0) return 0;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 0;
    XSetIOErrorHandler(endQuietly);
    XErrorHandler previous = XSetErrorHandler(noteFailure);

    const Window parent = static_cast<Window>(parentWindow);
    XWindowAttributes parentAttributes;
    requestFailed = false;
    Status known = XGetWindowAttributes(display, parent, &parentAttributes);
    XSync(display, False);
    if (!known || requestFailed) {
        XSetErrorHandler(previous);
        XCloseDisplay(display);
        return 0;
    }

    XSetWindowAttributes attributes;
    std::memset(&attributes, 0, sizeof attributes);
    attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
    attributes.border_pixel = attributes.background_pixel;
    attributes.colormap = parentAttributes.colormap;
    attributes.cursor = XCreateFontCursor(display, XC_left_ptr);
    attributes.event_mask = ExposureMask | StructureNotifyMask;
    // The same visual as the parent's, so no colormap dance is needed; black comes from its masks.
    if (parentAttributes.visual->red_mask != 0) attributes.background_pixel = 0;
    const Window window = XCreateWindow(
        display, parent, 0, 0, static_cast<unsigned>(parentAttributes.width),
        static_cast<unsigned>(parentAttributes.height), 0, parentAttributes.depth, InputOutput,
        parentAttributes.visual, CWBackPixel | CWBorderPixel | CWColormap | CWCursor | CWEventMask, &attributes);
    // XCreateWindow returns an id before the server has judged the request; the sync brings any
    // error in before the test below.
    XSync(display, False);
    if (requestFailed) {
        XSetErrorHandler(previous);
        XCloseDisplay(display);
        return 0;
    }

    XStoreName(display, window, "ORBX");
    XClassHint classHint;
    classHint.res_name = const_cast<char*>("vantor3d");
    classHint.res_class = const_cast<char*>("ORBXPreview");
    XSetClassHint(display, window, &classHint);
    // Follow the parent's size and notice when it goes.
    XSelectInput(display, parent, StructureNotifyMask);
    XImage* image = makeImage(display, parentAttributes.visual, parentAttributes.depth, picture);
    GC gc = XCreateGC(display, window, 0, nullptr);
    XMapWindow(display, window);
    XFlush(display);

    for (bool open = true; open;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
            case Expose:
                // Only the last Expose of a run draws, since the whole picture is put each time,
                // unscaled and from the top left corner.
                if (event.xexpose.window == window && event.xexpose.count == 0 && image != nullptr)
                    XPutImage(display, window, gc, image, 0, 0, 0, 0, image->width, image->height);
                break;
            case ConfigureNotify:
                if (event.xconfigure.window == parent)
                    XResizeWindow(display, window, static_cast<unsigned>(event.xconfigure.width),
                                  static_cast<unsigned>(event.xconfigure.height));
                break;
            case DestroyNotify:
                // A destroyed parent takes the child with it, so either notice ends the loop.
                if (event.xdestroywindow.window == window || event.xdestroywindow.window == parent) open = false;
                break;
            default:
                break;
        }
    }
    if (image != nullptr) XDestroyImage(image);
    XFreeGC(display, gc);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return 1;
}

}  // namespace vantor::platform
