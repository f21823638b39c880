/*
 * Finds objects by a case-sensitive linear search; an empty name matches the first unnamed object.
 */
#include "scene/ObjectRegistry.h"

#include <cstring>

#include "scene/SceneObject.h"

namespace vantor {

SceneObject* ObjectRegistry::Find(const char* name) const {
    for (SceneObject* object : objects_)
        if (strcmp(object->name, name) == 0) return object;
    return nullptr;
}

}  // namespace vantor
