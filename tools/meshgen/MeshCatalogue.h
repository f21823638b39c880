// Every mesh of the shipped data set, by the file name it is written to.
#pragma once

#include <string>
#include <vector>

#include "Mesh.h"

namespace meshgen {

struct MeshRecipe {
    const char* name;  // file name without ".dat", e.g. "sphere" for meshes\sphere.dat
    Mesh (*make)();
    const char* description;
};

const std::vector<MeshRecipe>& meshCatalogue();

Mesh makeSphere();
Mesh makeEnvironmentBox();

Mesh makeFighter();
Mesh makeBomber();
Mesh makeShuttle();
Mesh makeCorvette();
Mesh makeCargoHauler();
Mesh makeFrigate();

Mesh makeRingStation();
Mesh makeWheelStation();
Mesh makeOutpost();
Mesh makeRelaySatellite();
Mesh makeGate();

Mesh makeAsteroid(int variant);

}  // namespace meshgen
