/*
 * Maps each block keyword of an object file to the static parser that builds that object.
 */
#include "objects/ObjectBlockTypes.h"

#include "objects/Billboard.h"
#include "objects/Flame.h"
#include "objects/Flare.h"
#include "objects/MeshInstance.h"
#include "objects/ParticleSystem.h"
#include "objects/Sphere.h"

namespace vantor {

const ObjectBlockType kObjectBlockTypes[] = {
    {"sphere", Sphere::parseBlock},
    {"billboard", Billboard::parseBlock},
    {"flare", Flare::parseBlock},
    {"mesh", MeshInstance::parseBlock},
    {"flame", Flame::parseBlock},
    {"ps", ParticleSystem::parseBlock},
};
// Derived from the table, so a new row needs no second edit.
const size_t kObjectBlockTypeCount = sizeof kObjectBlockTypes / sizeof kObjectBlockTypes[0];

}  // namespace vantor
