/*
 * Pairs each mesh name with the function that builds it, so that one loop over the list can
 * produce the whole set. Reading the list builds no mesh; that happens when a recipe's `make` is
 * called.
 */
#include "MeshCatalogue.h"

namespace meshgen {

const std::vector<MeshRecipe>& meshCatalogue() {
    // Built on the first call and shared by later ones, so the returned reference stays valid. The
    // asteroid lambdas capture nothing, which lets them convert to the plain function pointer that
    // `make` is while fixing the variant number.
    static const std::vector<MeshRecipe> recipes = {
        {"sphere", makeSphere, "unit geodesic sphere, equirectangular map"},
        {"env", makeEnvironmentBox, "backdrop cube, corners at +-0.5"},
        {"inter", makeFighter, "interceptor"},
        {"bomber", makeBomber, "heavy strike craft"},
        {"shuttle", makeShuttle, "passenger shuttle"},
        {"corvette", makeCorvette, "patrol corvette"},
        {"cargo", makeCargoHauler, "bulk cargo hauler"},
        {"fregat", makeFrigate, "capital frigate"},
        {"st1", makeRingStation, "ring station"},
        {"st2", makeWheelStation, "great wheel station"},
        {"st3", makeOutpost, "mining outpost"},
        {"relay", makeRelaySatellite, "relay satellite"},
        {"gate", makeGate, "jump gate"},
        {"ast1", [] { return makeAsteroid(0); }, "elongated asteroid"},
        {"ast2", [] { return makeAsteroid(1); }, "cratered asteroid"},
        {"ast3", [] { return makeAsteroid(2); }, "angular asteroid fragment"},
        {"ast4", [] { return makeAsteroid(3); }, "small asteroid debris"},
    };
    return recipes;
}

}  // namespace meshgen
