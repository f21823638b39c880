#pragma once
// The bodies among a world's objects, as explore mode shows them to an author: spheres (not the
// backdrops centred on the camera) and meshes, with the radius the camera stands off from.
#include "math/Vec3.h"
#include "scene/SceneObject.h"

namespace vantor {

struct Body {
    SceneObject* object = nullptr;
    const char* kind = "";  // "sphere" or "mesh"
    float radius = 0.0f;    // a sphere's radius; a mesh's scale (its model is drawn about a unit)
};

// False for objects that are not bodies, and for meshes that are not shown.
bool asBody(SceneObject* object, Body& body);

// How far from `point` the body's surface is (its centre for a mesh); never below 0.
float distanceToBody(const Body& body, const Vec3& point);

}  // namespace vantor
