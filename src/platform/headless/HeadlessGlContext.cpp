/*
 * Runs OpenGL through OSMesa, which draws into a byte buffer owned by the context object, so
 * reading pixels is just a look at that buffer. The factory checks the size, creates the raw
 * context, hands it to its wrapper, makes it current and then confirms that plain GL calls reach
 * it. A caller therefore gets either a context that is already current or nullptr with a message.
 */
#include "platform/HeadlessGlContext.h"
#include "platform/common/LargeAllocations.h"

#include <GL/osmesa.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace vantor::platform {
namespace {

bool isMultiTextureEntry(const char* name) {
    static const char* const entries[] = {"glActiveTextureARB", "glClientActiveTextureARB"};
    for (const char* entry : entries)
        if (strcmp(name, entry) == 0) return true;
    // A match on the 15 characters of the prefix covers the whole family, such as
    // glMultiTexCoord2fARB, without listing each variant.
    return strncmp(name, "glMultiTexCoord", 15) == 0;
}

class OsMesaContext final : public HeadlessGlContext {
public:
    OsMesaContext(OSMesaContext context, const HeadlessOptions& options)
        : context_(context),
          options_(options),
          buffer_(static_cast<size_t>(options.width) * static_cast<size_t>(options.height) * 4) {
        // The ramp rises in steps of 256, from 0 to 255 * 256 = 65280, which still fits 16 bits.
        for (int i = 0; i < 256; ++i) {
            const uint16_t linear = static_cast<uint16_t>(i * 256);
            displayRamp.red[i] = displayRamp.green[i] = displayRamp.blue[i] = linear;
        }
    }
    // The destructor's body runs before the members are destroyed, so buffer_ still exists while
    // OSMesa lets go of the context.
    ~OsMesaContext() override { OSMesaDestroyContext(context_); }

    bool makeCurrent() override {
        return OSMesaMakeCurrent(context_, buffer_.data(), GL_UNSIGNED_BYTE, options_.width, options_.height) == GL_TRUE;
    }
    // Offscreen there is no front buffer: a swap only has to make the frame complete in memory.
    void swapBuffers() override { glFinish(); }
    void* procAddress(const char* name) override {
        if (options_.withoutMultiTexture && isMultiTextureEntry(name)) return nullptr;
        return reinterpret_cast<void*>(OSMesaGetProcAddress(name));
    }
    bool hasSwapInterval() override { return false; }
    bool setSwapInterval(int) override { return false; }
    int width() const override { return options_.width; }
    int height() const override { return options_.height; }
    const unsigned char* pixels() const override { return buffer_.data(); }

private:
    OSMesaContext context_;
    HeadlessOptions options_;
    // Four bytes per pixel, 3686400 for 1280x720. OSMesa keeps the address given in makeCurrent,
    // so the vector must not be resized while the context is in use.
    std::vector<unsigned char> buffer_;
};

}  // namespace

std::unique_ptr<HeadlessGlContext> createHeadlessGlContext(const HeadlessOptions& options) {
    if (options.width <= 0 || options.height <= 0) {
        fprintf(stderr, "headless GL: bad size %dx%d\n", options.width, options.height);
        return nullptr;
    }
    // Pairs of attribute and value, ended by the single 0 that tells OSMesa where the list stops.
    const int attributes[] = {OSMESA_FORMAT,       OSMESA_RGBA,        OSMESA_DEPTH_BITS, 24,
                              OSMESA_STENCIL_BITS, 8,                  OSMESA_PROFILE,    OSMESA_COMPAT_PROFILE,
                              0};
    // Has to come before the context is created, because the driver's start-up already frees large
    // blocks.
    returnLargeBlocksToSystem();
    OSMesaContext raw = OSMesaCreateContextAttribs(attributes, nullptr);
    if (raw == nullptr) {
        fprintf(stderr, "headless GL: OSMesa could not create a context\n");
        return nullptr;
    }
    // From here the wrapper owns the raw context, so the early returns below destroy it too.
    auto context = std::make_unique<OsMesaContext>(raw, options);
    if (!context->makeCurrent()) {
        fprintf(stderr, "headless GL: OSMesa could not make the context current\n");
        return nullptr;
    }
    // libOSMesa exports the GL entry points itself. Should another GL library come first in this program's
    // link order, its entry points would see no current context and draw nothing: say so instead.
    if (glGetString(GL_RENDERER) == nullptr) {
        fprintf(stderr, "headless GL: the GL calls of this program are not served by libOSMesa "
                        "(link libOSMesa ahead of libGL)\n");
        return nullptr;
    }
    return context;
}

}  // namespace vantor::platform
