/*
 * Brings a GL context into the state the renderer expects and keeps a pointer to it for the gamma
 * code. initOpenGL makes the context current first, since the driver log, state calls and
 * extension probes all need one, then sets view, lights, swap interval and gamma. setMainViewport
 * is also called on leaving the flat modes. shutdownOpenGL gives the display its ramp back and
 * forgets the context.
 */
#include "render/OpenGlSetup.h"

#include "platform/OpenGl.h"

#include <cstdio>
#include <cstring>

#include "assets/DiagnosticLog.h"
#include "assets/GlExtensions.h"
#include "render/GammaRamp.h"
#include "settings/Settings.h"

namespace vantor {
namespace {

// Borrowed, not owned: the context must outlive its use here, until shutdownOpenGL sets this to
// null.
platform::GlContext* currentSaverContext = nullptr;

// Turns a null answer from GL into an empty string, so that logging, sscanf and strstr get valid
// text.
const char* glText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

void logDriver() {
    logText("Vendor: %s\n", glText(GL_VENDOR));
    logText("Videocard: %s\n", glText(GL_RENDERER));
    logText("OpenGL version %s\n", glText(GL_VERSION));
    logText("\nSupported extension: %s\n\n", glText(GL_EXTENSIONS));
}

void setLights() {
    const GLfloat ambient[] = {0.1f, 0.1f, 0.1f, 0.1f};
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);

    const GLfloat sunPosition[] = {0.0f, 0.0f, 9100.0f, 1.0f};
    const GLfloat white[] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat black[] = {0.0f, 0.0f, 0.0f, 1.0f};
    // GL transforms a light position by the model-view matrix of the moment, so initOpenGL loads
    // the identity first. composeFrame sets this light's position again each frame.
    glLightfv(GL_LIGHT1, GL_POSITION, sunPosition);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT1, GL_SPECULAR, black);

    const GLfloat spotDiffuse[] = {0.3f, 0.3f, 0.3f, 1.0f};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, spotDiffuse);
    glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 3.0f);
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 60.0f);

    glLightf(GL_LIGHT2, GL_LINEAR_ATTENUATION, 0.006f);
}

void probeMultiTexture(platform::GlContext& context) {
    logText("Init multitexture extension ...");
    glExtensions.activeTexture = reinterpret_cast<GlExtensions::ActiveTexture>(context.procAddress("glActiveTextureARB"));
    glExtensions.clientActiveTexture =
        reinterpret_cast<GlExtensions::ActiveTexture>(context.procAddress("glClientActiveTextureARB"));
    glExtensions.multiTexCoord2f =
        reinterpret_cast<GlExtensions::MultiTexCoord2f>(context.procAddress("glMultiTexCoord2fARB"));
    // Multitexturing counts as present only with both of these entry points; the client one is not
    // required.
    settings.MultiTexture = glExtensions.activeTexture != nullptr && glExtensions.multiTexCoord2f != nullptr;
    if (!settings.MultiTexture) logText(" multitexture unsupported!/n");
}

// GL 1.4 made mipmap generation core; before it, the SGIS extension offers the same.
void probeMipmapGeneration() {
    int major = 0, minor = 0;
    // "1.3" needs the extension, while "1.4" and "2.1" count as core. Text that does not parse as
    // two numbers also falls back to the extension.
    const bool core =
        sscanf(glText(GL_VERSION), "%d.%d", &major, &minor) == 2 && (major > 1 || (major == 1 && minor >= 4));
    glExtensions.generateMipmap = core || strstr(glText(GL_EXTENSIONS), "GL_SGIS_generate_mipmap") != nullptr;
}

}  // namespace

platform::GlContext* saverContext() { return currentSaverContext; }

// Covers the 3D band only, which may start above the window's bottom edge.
void setMainViewport() {
    glViewport(0, settings.ViewPortBottom, static_cast<GLsizei>(settings.Width), settings.ViewPortHeight);
}

void setMainProjection() {
    // At colour depths other than 32 bits the near plane moves out to 8 (depth precision); the extents
    // grow with it, so the framing stays the same.
    const double k = settings.Depth == 32 ? 1.0 : 4.0;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // With k at 4 the near plane is 8 and the extents are four times as wide, which keeps the same
    // viewing angles.
    glFrustum(-settings.FrustumX * k, settings.FrustumX * k, -settings.FrustumY * k, settings.FrustumY * k, 2.0 * k,
              100000.0);
    // Callers rely on the model-view matrix being current afterwards; initOpenGL loads the
    // identity into it next.
    glMatrixMode(GL_MODELVIEW);
}

bool initOpenGL(platform::GlContext& context) {
    // Must be set before the gamma step, because setGammaRamp finds its context through
    // saverContext.
    currentSaverContext = &context;
    context.makeCurrent();
    logDriver();

    glEnable(GL_ALPHA_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_NORMALIZE);
    // Additive blending is the resting state; overlays that change it put it back.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);

    setMainViewport();
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    setMainProjection();
    glLoadIdentity();

    glDisable(GL_LIGHT0);
    setLights();

    probeMultiTexture(context);
    probeMipmapGeneration();

    logText("Set swap interval...");
    if (context.hasSwapInterval()) context.setSwapInterval(settings.VSync ? 1 : 0);

    glLineWidth(1.0f);

    logText("Set gamma ...");
    glDisable(GL_LIGHT2);
    // With DefGamma set no ramp is sent, so there is none to restore at shutdown.
    if (!settings.DefGamma) {
        const float exponent = gammaExponent(settings.Gamma);
        setGammaRamp(exponent, exponent, exponent);
    }
    return true;
}

void shutdownOpenGL() {
    if (currentSaverContext == nullptr) return;
    // The ramp goes back while the pointer is still set, since the restore does nothing without a
    // context. A second shutdown returns at once.
    restoreDisplayGammaRamp();
    currentSaverContext = nullptr;
}

}  // namespace vantor
