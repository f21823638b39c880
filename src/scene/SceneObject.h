#pragma once
// The common base of everything the show draws. Objects are made once while their object file is read
// and live until the process ends; the lists that show them do not own them.
#include "math/Vec3.h"
#include "scene/Camera.h"
#include "scene/KeyframeTrack.h"

namespace vantor {

class SceneObject {
public:
    static constexpr size_t kNameCapacity = 15;  // 14 characters and the terminator

    virtual ~SceneObject() = default;
    virtual void Draw(const Camera& camera) = 0;
    virtual void Update(double elapsedSeconds) = 0;
    // A frame passed without drawing: what Draw would leave in the object and in the shared random
    // numbers, with no GL call. Most objects' Draw leaves nothing.
    virtual void SkipDraw(const Camera&) {}
    // Whether Draw tests depth in this frame, and at which window pixel (it reads it when inside the
    // window): a frame drawn only for its depth reads draws just those pixels. Asked with the camera's
    // matrices in place, before the frame is drawn.
    virtual bool depthReadPixel(const Camera&, int* /*x*/, int* /*y*/) { return false; }
    // Draw where nothing drawn is seen (in a frame drawn for its depth reads, an object after the last
    // read or one that writes no depth): the object, the random numbers and GL's state left as Draw
    // leaves them, as little drawn as may be.
    virtual void DrawUnseen(const Camera& camera) { Draw(camera); }
    virtual bool writesDepth() const { return true; }
    // Drawn once before the show, out of sight, so that the GL driver builds its programs for every
    // state the object draws with before a frame needs them; the object is left as it was (the caller
    // keeps GL's state and the random numbers). Objects whose Draw leaves more than their position keep
    // that too. flaresLit: a flare draws as if faded in; else as its fade stands (the state later objects
    // are drawn with differs between the two).
    virtual void DrawWarmUp(const Camera& camera, bool /*flaresLit*/) {
        const Vec3 kept = position;
        Draw(camera);
        position = kept;
    }
    // False while the next Draw may show other than drawing every frame would have, because state made
    // from drawn frames (a flare's fade) missed frames it needed.
    virtual bool nextDrawExact() const { return true; }

    Vec3 position{0.0f, 0.0f, 0.0f};
    Vec3 look{0.0f, 0.0f, 0.0f};
    Vec3 right{0.0f, 0.0f, 0.0f};
    KeyframeTrack keyframes;
    unsigned texture = 0;
    unsigned detailTexture = 0;
    char name[kNameCapacity] = {};
    bool hasTexture = false;
    bool hasDetailTexture = false;
    bool active = true;
};

}  // namespace vantor
