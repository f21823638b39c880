#include "render/FrameComposer.h"

#include "platform/OpenGl.h"

#include <algorithm>

#include "render/WideScreenBars.h"
#include "scene/SceneObject.h"
#include "settings/Settings.h"

namespace vantor {

namespace {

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

// Every object of the frame in drawing order: the four passes, then the space dust when it is on.
template <typename Each>
void forEachObject(const FrameSources& sources, Each each) {
    for (const ObjectRegistry* list : {sources.firstPass, sources.worldObjects, sources.dynamicObjects, sources.postPass})
        if (list != nullptr)
            for (SceneObject* object : *list) each(*object);
    if (sources.spaceDustEnabled && sources.spaceDust != nullptr) each(*sources.spaceDust);
}

// Scissors the frame to the box of the window pixels the objects will read; returns the last object
// that reads (nullptr: none).
const SceneObject* scissorToDepthReads(const FrameSources& sources, const Camera& camera) {
    const SceneObject* lastReader = nullptr;
    int left = 0, bottom = 0, right = -1, top = -1;
    forEachObject(sources, [&](SceneObject& object) {
        int x = 0, y = 0;
        if (!object.depthReadPixel(camera, &x, &y)) return;
        lastReader = &object;
        if (x < 0 || y < 0 || x >= static_cast<int>(settings.Width) || y >= static_cast<int>(settings.Height)) return;
        if (right < left) {
            left = right = x;
            bottom = top = y;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    });
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, right - left + 1, top - bottom + 1);
    return lastReader;
}

// A frame passed without drawing: the objects' own steps of drawing and the frame-rate window's count.
void skipFrame(const FrameSources& sources, FrameRateWindow& frameRate) {
    if (sources.worldObjects == nullptr || sources.camera == nullptr) return;
    const Camera& camera = *sources.camera;
    forEachObject(sources, [&](SceneObject& object) { object.SkipDraw(camera); });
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
    // In a frame drawn for its depth reads, no read sees what comes after the last one, nor what writes
    // no depth.
    const bool onlyDepthReads = sources.drawing == FrameDrawing::DepthReadsOnly;
    const SceneObject* lastReader = onlyDepthReads ? scissorToDepthReads(sources, camera) : nullptr;
    bool afterLastRead = onlyDepthReads && lastReader == nullptr;
    const bool warmUp = sources.drawing == FrameDrawing::WarmUp;
    glEnable(GL_TEXTURE_2D);

    forEachObject(sources, [&](SceneObject& object) {
        if (warmUp)
            object.DrawWarmUp(camera, sources.warmUpFlaresLit);
        else if (onlyDepthReads && (afterLastRead || !object.writesDepth()))
            object.DrawUnseen(camera);
        else
            object.Draw(camera);
        if (&object == lastReader) afterLastRead = true;
    });

    if (!warmUp) frameRate.tick();
    drawFades(sources.fades, sources.fadeCount);
    glFlush();

    glDisable(GL_BLEND);
    if (settings.WideScreen) drawWideScreenBars();
    if (settings.ShowClock) drawClock(sources.clockTime != nullptr ? *sources.clockTime : localClockTime());
    if (settings.ShowFPS) drawFrameRate(frameRate.framesPerSecond());
    glEnable(GL_BLEND);
    if (sources.authorLines != nullptr) drawAuthorLines(*sources.authorLines);
    if (warmUp) return;
    frameRate.countFrame();
    glFlush();
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace vantor
