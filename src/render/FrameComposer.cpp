#include "render/FrameComposer.h"

#include "platform/OpenGl.h"

#include <algorithm>

#include "render/WideScreenBars.h"
#include "scene/SceneObject.h"
#include "settings/Settings.h"

namespace vantor {

namespace {

void drawPass(const ObjectRegistry* list, const Camera& camera) {
    if (list == nullptr) return;
    for (SceneObject* object : *list) object->Draw(camera);
}

void placeCamera(const Camera& camera) {
    glLoadIdentity();
    const Vec3& eye = camera.eyePoint;
    const Vec3 centre = eye + camera.viewDirection;
    gluLookAt(eye.x, eye.y, eye.z, centre.x, centre.y, centre.z, camera.upVector.x, camera.upVector.y,
              camera.upVector.z);
    // With the camera on the matrix, the sun stands far out along the world's +z axis.
    const GLfloat sun[] = {0.0f, 0.0f, 99900.0f, 1.0f};
    glLightfv(GL_LIGHT1, GL_POSITION, sun);
}

void skipPass(const ObjectRegistry* list, const Camera& camera) {
    if (list == nullptr) return;
    for (SceneObject* object : *list) object->SkipDraw(camera);
}

// The passes of a frame in drawing order, the space dust last when it is on.
template <typename EachList, typename Dust>
void forEachPass(const FrameSources& sources, EachList eachList, Dust dust) {
    eachList(sources.firstPass);
    eachList(sources.worldObjects);
    eachList(sources.dynamicObjects);
    eachList(sources.postPass);
    if (sources.spaceDustEnabled && sources.spaceDust != nullptr) dust(*sources.spaceDust);
}

// Everything outside the box of the pixels the objects will read is left undrawn.
void scissorToDepthReads(const FrameSources& sources, const Camera& camera) {
    int left = 0, bottom = 0, right = -1, top = -1;
    auto readsOf = [&](const ObjectRegistry* list) {
        if (list == nullptr) return;
        for (SceneObject* object : *list) {
            int x = 0, y = 0;
            if (!object->depthReadPixel(camera, &x, &y)) continue;
            if (right < left) {
                left = right = x;
                bottom = top = y;
            }
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    };
    forEachPass(sources, readsOf, [](SceneObject&) {});
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, right - left + 1, top - bottom + 1);
}

// A frame passed without drawing: the objects' own steps of drawing and the frame-rate window's count.
void skipFrame(const FrameSources& sources, FrameRateWindow& frameRate) {
    if (sources.worldObjects == nullptr || sources.camera == nullptr) return;
    const Camera& camera = *sources.camera;
    forEachPass(
        sources, [&](const ObjectRegistry* list) { skipPass(list, camera); },
        [&](SceneObject& dust) { dust.SkipDraw(camera); });
    frameRate.tick();
    frameRate.countFrame();
}

}  // namespace

void composeFrame(const FrameSources& sources, FrameRateWindow& frameRate) {
    if (sources.drawing == FrameDrawing::Skipped) {
        skipFrame(sources, frameRate);
        return;
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (sources.worldObjects == nullptr || sources.camera == nullptr) return;

    const Camera& camera = *sources.camera;
    placeCamera(camera);
    if (sources.drawing == FrameDrawing::DepthReadsOnly) scissorToDepthReads(sources, camera);
    glEnable(GL_TEXTURE_2D);

    drawPass(sources.firstPass, camera);
    drawPass(sources.worldObjects, camera);
    drawPass(sources.dynamicObjects, camera);
    drawPass(sources.postPass, camera);
    if (sources.spaceDustEnabled && sources.spaceDust != nullptr) sources.spaceDust->Draw(camera);

    frameRate.tick();
    drawFades(sources.fades, sources.fadeCount);
    glFlush();

    glDisable(GL_BLEND);
    if (settings.WideScreen) drawWideScreenBars();
    if (settings.ShowClock) drawClock(sources.clockTime != nullptr ? *sources.clockTime : localClockTime());
    if (settings.ShowFPS) drawFrameRate(frameRate.framesPerSecond());
    glEnable(GL_BLEND);
    if (sources.authorLines != nullptr) drawAuthorLines(*sources.authorLines);
    frameRate.countFrame();
    glFlush();
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace vantor
