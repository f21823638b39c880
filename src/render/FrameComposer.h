#pragma once
// One frame of the show: clear, camera, light, the four object passes, the space dust, then the flat
// layers (fades, wide-screen bars, clock, frame rate, the author's lines).
#include "render/AuthorLines.h"
#include "render/ClockOverlay.h"
#include "render/FadeOverlay.h"
#include "render/FrameRateWindow.h"
#include "scene/Camera.h"
#include "scene/ObjectRegistry.h"

namespace vantor {

class SceneObject;

// How much of a frame is drawn. A frame on the way to a later one may draw only the pixels whose depth
// the objects read (the flares), or nothing, passing on only what drawing does to the objects' state.
// A warm-up frame draws every object with DrawWarmUp and counts no frame: it is drawn before the show,
// out of sight, and changes nothing of it.
enum class FrameDrawing { Whole, DepthReadsOnly, Skipped, WarmUp };

// What the frame is drawn from; the show sequence fills it from the catalogues and the director.
struct FrameSources {
    // The current lists, copied from the active world for this frame; worldObjects is nullptr when
    // there is no active world (the frame then stays black).
    const ObjectRegistry* firstPass = nullptr;
    const ObjectRegistry* worldObjects = nullptr;
    const ObjectRegistry* dynamicObjects = nullptr;
    const ObjectRegistry* postPass = nullptr;
    const Camera* camera = nullptr;
    SceneObject* spaceDust = nullptr;
    bool spaceDustEnabled = false;
    FadeLayer fades[4] = {};  // the active fade layers, in drawing order
    int fadeCount = 0;
    // The time the clock shows; the local time when not given.
    const ClockTime* clockTime = nullptr;
    // Drawn over everything when given: the author's lines of explore mode and of a watched folder.
    const AuthorLines* authorLines = nullptr;
    FrameDrawing drawing = FrameDrawing::Whole;
    // In a warm-up frame: the flares drawn as if faded in.
    bool warmUpFlaresLit = false;
};

void composeFrame(const FrameSources& sources, FrameRateWindow& frameRate);

}  // namespace vantor
