#pragma once
// Objects that ride on a parent ("parent" lines of billboards, flares and flames) read its position and
// its look and right vectors every frame; while the parent is hidden they draw nothing.
#include "math/Vec3.h"
#include "scene/SceneObject.h"

namespace vantor {

// True when the object has a parent and the parent is not shown in this scene.
inline bool parentHidden(const SceneObject* parent) { return parent != nullptr && !parent->active; }

// The point `offset` from the parent: x along its right vector, y along right x look, z along look, in
// world units. A parent that never sets its vectors (a sphere) puts the point at its centre.
inline Vec3 pointOnParent(const SceneObject& parent, const Vec3& offset) {
    const Vec3& r = parent.right;
    const Vec3& l = parent.look;
    return parent.position + r * offset.x + cross(r, l) * offset.y + l * offset.z;
}

}  // namespace vantor
