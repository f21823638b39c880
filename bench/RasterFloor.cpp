/*
 * Measures the samples that a stretch of drawing passes, and separately the time the GL needs to
 * draw a given number of fragments as plain quads. A FragmentCounter owns one query object for its
 * whole life, so its context has to be current from construction to destruction, and each begin()
 * needs its end(). floorSeconds turns a fragment count into whole screens and one partial quad,
 * draws them between glFinish calls, and puts back the GL state it changed.
 */
#include "RasterFloor.h"

#include <chrono>
#include <vector>

#include "assets/TextureUpload.h"
#include "platform/GlContext.h"
#include "platform/OpenGl.h"
#include <GL/glext.h>  // the query entry points' types (GL 1.5)

namespace bench {

// The query entry points (GL 1.5), from the context.
struct FragmentCounter::Entries {
    PFNGLGENQUERIESPROC genQueries = nullptr;
    PFNGLDELETEQUERIESPROC deleteQueries = nullptr;
    PFNGLBEGINQUERYPROC beginQuery = nullptr;
    PFNGLENDQUERYPROC endQuery = nullptr;
    PFNGLGETQUERYOBJECTUI64VPROC queryResult = nullptr;
};

namespace {

template <typename Entry>
void load(vantor::platform::GlContext& context, const char* name, Entry* entry) {
    *entry = reinterpret_cast<Entry>(context.procAddress(name));
}

// The table is static, so the reference each counter keeps stays valid; every new counter fills it
// again from its own context.
const FragmentCounter::Entries& entriesOf(vantor::platform::GlContext& context) {
    static FragmentCounter::Entries entries;
    load(context, "glGenQueries", &entries.genQueries);
    load(context, "glDeleteQueries", &entries.deleteQueries);
    load(context, "glBeginQuery", &entries.beginQuery);
    load(context, "glEndQuery", &entries.endQuery);
    load(context, "glGetQueryObjectui64v", &entries.queryResult);
    return entries;
}

}  // namespace

FragmentCounter::FragmentCounter(vantor::platform::GlContext& context) : gl_(entriesOf(context)) {
    gl_.genQueries(1, &query_);
}
FragmentCounter::~FragmentCounter() { gl_.deleteQueries(1, &query_); }
void FragmentCounter::begin() { gl_.beginQuery(GL_SAMPLES_PASSED, query_); }

double FragmentCounter::end() {
    gl_.endQuery(GL_SAMPLES_PASSED);
    GLuint64 samples = 0;
    // Asking for GL_QUERY_RESULT waits until the GL has finished the counted drawing, so end()
    // stalls the caller.
    gl_.queryResult(query_, GL_QUERY_RESULT, &samples);
    return static_cast<double>(samples);
}

namespace {

// A mipmapped RGB texture like the show's pictures: a pattern, so that no texel fetch is a constant.
GLuint patternTexture() {
    constexpr int kSide = 256;
    std::vector<unsigned char> rgb(kSide * kSide * 3);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Rows are packed without gaps, three bytes a texel: x = 2, y = 1 starts at byte (256
            // + 2) * 3 = 774.
            unsigned char* p = &rgb[(y * kSide + x) * 3];
            p[0] = static_cast<unsigned char>(x);
            p[1] = static_cast<unsigned char>(y);
            p[2] = static_cast<unsigned char>(x ^ y);
        }
    return vantor::uploadMipmappedTexture(3, GL_RGB, kSide, kSide, rgb.data());
}

// From the bottom of the window up to `top`, one texel per pixel.
void quad(int width, float top) {
    // 256 is the side patternTexture uses, and the two must change together to keep one texel per
    // pixel; a width of 1280 gives u = 5.
    const float u = width / 256.0f, v = top / 256.0f;
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, 0);
    glTexCoord2f(u, 0);
    glVertex2f(static_cast<float>(width), 0);
    glTexCoord2f(u, v);
    glVertex2f(static_cast<float>(width), top);
    glTexCoord2f(0, v);
    glVertex2f(0, top);
    glEnd();
}

}  // namespace

double floorSeconds(int width, int height, double fragments, int repeats) {
    // The attribute stack does not hold the matrices themselves, so projection and modelview are
    // pushed separately below.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // With the depth and alpha tests off, overlapping quads are not rejected and each layer costs
    // its full blending.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_FOG);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_TEXTURE_2D);
    const GLuint texture = patternTexture();
    glColor4f(0.5f, 0.5f, 0.5f, 0.5f);
    const double screen = static_cast<double>(width) * height;
    // For 2304000 fragments at 1280x720 (921600 pixels) this gives 2 whole screens, and the 460800
    // left over make a quad 360 rows high.
    const int whole = static_cast<int>(fragments / screen);
    const float rest = static_cast<float>((fragments - whole * screen) / width);
    // Finishing first keeps the texture upload and any earlier drawing out of the measured time.
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < repeats; ++r) {
        for (int i = 0; i < whole; ++i) quad(width, static_cast<float>(height));
        if (rest > 0.0f) quad(width, rest);
        glFinish();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    glDeleteTextures(1, &texture);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    return repeats > 0 ? seconds / repeats : 0.0;
}

}  // namespace bench
