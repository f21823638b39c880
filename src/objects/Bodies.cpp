/*
 * Picks out the objects that count as bodies by their dynamic type, and measures how far a point
 * is from one.
 */
#include "objects/Bodies.h"

#include "objects/MeshInstance.h"
#include "objects/Sphere.h"

namespace vantor {

bool asBody(SceneObject* object, Body& body) {
    if (auto* sphere = dynamic_cast<Sphere*>(object)) {
        if (sphere->env) return false;
        body = {object, "sphere", sphere->radius};
        return true;
    }
    if (auto* mesh = dynamic_cast<MeshInstance*>(object)) {
        if (!mesh->active) return false;
        body = {object, "mesh", mesh->scale};
        return true;
    }
    return false;
}

float distanceToBody(const Body& body, const Vec3& point) {
    const float toCentre = length(point - body.object->position);
    // Of the two kinds only "sphere" starts with 's', so a mesh leaves here with the distance to
    // its centre.
    if (body.kind[0] != 's') return toCentre;
    return toCentre > body.radius ? toCentre - body.radius : 0.0f;
}

}  // namespace vantor
