/*
 * Draws the loading pictures in two stages. While objects load, LoadingProgressScreen clears,
 * draws the progress screen and swaps, with a time limit on redraws. Afterwards
 * drawTimedLoadingScreen, called once per frame, advances a shared timer in overlayResources and
 * draws the fade to white from it; clearing and swapping are left to its caller.
 */
#include "render/LoadingScreen.h"

#include "platform/OpenGl.h"

#include <chrono>

#include "math/Interpolation.h"
#include "render/FlatModes.h"
#include "render/OverlayResources.h"
#include "settings/Settings.h"

namespace vantor {
namespace {

// One textured quad; texture (0, 0) at the bottom left. A picture that could not be loaded is left out.
void drawPicture(GLuint texture, float left, float bottom, float width, float height) {
    if (texture == 0) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(left, bottom);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(left, bottom + height);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(left + width, bottom + height);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(left + width, bottom);
    glEnd();
}

// The pictures stand in the middle of the screen with their own proportions.
void drawCentred(GLuint texture, float halfWidth, float halfHeight) {
    const float centreX = screenSpaceWidth() / 2.0f;
    drawPicture(texture, centreX - halfWidth, 300.0f - halfHeight, 2.0f * halfWidth, 2.0f * halfHeight);
}

}  // namespace

void drawProgressScreen() {
    enterProportionalScreenSpace();
    // The middle picture is drawn opaque; the corner pieces below switch blending on for their own
    // alpha.
    glDisable(GL_BLEND);
    glColor3f(1.0f, 1.0f, 1.0f);
    drawCentred(overlayResources.loadPicture, 128.0f, 148.0f);

    // Each corner piece covers exactly 256 x 128 window pixels in its corner.
    const float unitsPerPixel = settings.Height > 0 ? 600.0f / static_cast<float>(settings.Height) : 1.0f;
    // At a window height of 1200 a pixel is 0.5 units, so a piece measures 128 x 64 units.
    const float width = 256.0f * unitsPerPixel;
    const float height = 128.0f * unitsPerPixel;
    // Read together, the two tables give the order of the corner textures: bottom right, bottom
    // left, top left, top right.
    const bool right[kCornerCount] = {true, false, false, true};
    const bool upper[kCornerCount] = {false, false, true, true};
    for (int i = 0; i < kCornerCount; ++i) {
        glLoadIdentity();
        glEnable(GL_BLEND);
        glEnable(GL_ALPHA_TEST);
        // The alpha test lets every fragment through, so faint edges of the pieces are blended,
        // not cut off.
        glAlphaFunc(GL_ALWAYS, 0.0f);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        const float left = right[i] ? screenSpaceWidth() - width : 0.0f;
        const float bottom = upper[i] ? 600.0f - height : 0.0f;
        drawPicture(overlayResources.corners[i], left, bottom, width, height);
    }
    glEnable(GL_BLEND);
    leaveScreenSpace();
}

double LoadingProgressScreen::steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Shows the picture before any block is in; this redraw also starts the interval that objectLoaded
// measures.
void LoadingProgressScreen::loadStarting() { redraw(clock_()); }

void LoadingProgressScreen::objectLoaded() {
    ++count_;
    const double now = clock_();
    // The block is counted even when the redraw is skipped. After a redraw at 0.00 s, a block at
    // 0.04 s draws nothing and one at 0.11 s draws again.
    if (shown_ && now - shownAt_ < kRedrawSeconds) return;
    redraw(now);
}

void LoadingProgressScreen::redraw(double now) {
    shown_ = true;
    shownAt_ = now;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawProgressScreen();
    // Waits until GL has finished the picture before it is swapped to the display.
    glFinish();
    context_.swapBuffers();
}

void drawTimedLoadingScreen(double frameSeconds) {
    overlayResources.loadingTimer += static_cast<float>(frameSeconds);
    // After 3 of the 6 seconds p and fade are both 0.5.
    const float p = overlayResources.loadingTimer / kLoadingSeconds;
    const float fade = 1.0f - p;

    enterProportionalScreenSpace();
    glColor4f(1.0f, 1.0f, 1.0f, fade);
    drawCentred(overlayResources.glowPicture, 128.0f + 60.0f * easeInOut(p, 0.0f, 0.2f),
                148.0f + 20.0f * easeInOut(p, 0.0f, 0.2f));
    // Colour and alpha both carry the fade, so under source-alpha blending the picture dims with
    // its square: 0.25 at half time, against 0.5 for the glow.
    glColor4f(fade, fade, fade, fade);
    drawCentred(overlayResources.loadPicture, 128.0f + 40.0f * easeInOut(p, 0.2f, 0.2f),
                148.0f + 5.0f * easeInOut(p, 0.0f, 0.2f));
    leaveScreenSpace();

    enterWindowPixels();
    // The white cover needs ordinary blending to hide what lies under it; additive blending is put
    // back for the later drawing.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1.0f, 1.0f, 1.0f, p);
    glDisable(GL_TEXTURE_2D);
    fillWindowRectangle();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_TEXTURE_2D);
    leaveWindowPixels();
}

}  // namespace vantor
