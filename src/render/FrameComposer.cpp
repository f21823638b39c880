#include "render/FrameComposer.h"

#include "platform/OpenGl.h"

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

}  // namespace

void composeFrame(const FrameSources& sources, FrameRateWindow& frameRate) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (sources.worldObjects == nullptr || sources.camera == nullptr) return;

    const Camera& camera = *sources.camera;
    placeCamera(camera);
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
}

}  // namespace vantor
