#pragma once
// One frame of the show: clear, camera, light, the four object passes, the space dust, then the flat
// layers (fades, wide-screen bars, clock, frame rate).
#include "render/ClockOverlay.h"
#include "render/FadeLayer.h"
#include "render/FrameRateWindow.h"
#include "scene/Camera.h"
#include "scene/ObjectRegistry.h"

namespace vantor {

class SceneObject;

// What the frame is drawn from; the show sequence fills it from the catalogues and the director.
struct FrameSources {
    // The active world's first-pass link, own objects and post-pass link; all nullptr when there is no
    // active world (the frame then stays black).
    const ObjectRegistry* firstPassLink = nullptr;
    const ObjectRegistry* worldObjects = nullptr;
    const ObjectRegistry* postPassLink = nullptr;
    const ObjectRegistry* dynamicObjects = nullptr;
    const Camera* camera = nullptr;
    SceneObject* spaceDust = nullptr;
    bool spaceDustEnabled = false;
    double sceneTime = 0.0;
    SceneFades fades;
    // The time the clock shows; the local time when not given.
    const ClockTime* clockTime = nullptr;
};

// The current lists, re-copied from the active world at the start of every frame, so a world change
// shows in the first frame after it.
struct DrawLists {
    ObjectRegistry firstPass;
    ObjectRegistry worldObjects;
    ObjectRegistry postPass;
};

extern DrawLists drawLists;

void composeFrame(const FrameSources& sources, FrameRateWindow& frameRate);

}  // namespace vantor
