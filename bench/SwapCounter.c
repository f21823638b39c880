/* Loaded with LD_PRELOAD into a GL program on X: counts its buffer swaps, through GLX or EGL (as
 * xscreensaver 6 draws), and keeps the count and the
 * time of the last swap in the file named by VANTOR_SWAP_LOG, rewritten at every swap, so the count can
 * be read while the program runs and survives its being killed. */
#define _GNU_SOURCE
#include <GL/glx.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static long swaps;
static int logFile = -2;

static void record(void) {
    if (logFile == -2) {
        const char* path = getenv("VANTOR_SWAP_LOG");
        logFile = path != NULL ? open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
    }
    if (logFile < 0) return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    int length = snprintf(line, sizeof line, "%ld %.6f\n", swaps, now.tv_sec + now.tv_nsec * 1e-9);
    // A short write leaves the previous count in the file, and the next swap writes it again.
    ssize_t written = pwrite(logFile, line, (size_t)length, 0);
    (void)written;
}

void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    static void (*real)(Display*, GLXDrawable);
    if (real == NULL) real = (void (*)(Display*, GLXDrawable))dlsym(RTLD_NEXT, "glXSwapBuffers");
    real(display, drawable);
    ++swaps;
    record();
}

/* EGL's own types, as its header defines them, so the counter builds without EGL's headers. */
typedef void* EGLDisplay;
typedef void* EGLSurface;
typedef unsigned int EGLBoolean;

EGLBoolean eglSwapBuffers(EGLDisplay display, EGLSurface surface) {
    static EGLBoolean (*real)(EGLDisplay, EGLSurface);
    if (real == NULL) real = (EGLBoolean(*)(EGLDisplay, EGLSurface))dlsym(RTLD_NEXT, "eglSwapBuffers");
    const EGLBoolean swapped = real(display, surface);
    ++swaps;
    record();
    return swapped;
}
