/*
 * Counts the program's glReadPixels calls and times those it passes on to the GL, adding both to
 * one running total that callers read or clear between measurements.
 */
#include "DepthReadTimer.h"

#include "platform/OpenGl.h"
#include <dlfcn.h>

#include <chrono>

namespace {

bench::DepthReads figures;
bool answerAtOnce = false;

}  // namespace

namespace bench {

DepthReads depthReads() { return figures; }
void clearDepthReads() { figures = DepthReads{}; }
void answerDepthReadsWithoutWaiting(bool on) { answerAtOnce = on; }

}  // namespace bench

extern "C" void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                             GLvoid* pixels) {
    using Read = void (*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, GLvoid*);
    // RTLD_NEXT looks past this definition to the next one in the search order; an ordinary lookup
    // could find this function again and recurse.
    static const Read real = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "glReadPixels"));
    if (answerAtOnce && width == 1 && height == 1 && format == GL_DEPTH_COMPONENT && type == GL_FLOAT) {
        *static_cast<GLfloat*>(pixels) = 1.0f;
        // A read answered here raises the count but adds no seconds.
        ++figures.calls;
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    real(x, y, width, height, format, type, pixels);
    figures.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++figures.calls;
}
