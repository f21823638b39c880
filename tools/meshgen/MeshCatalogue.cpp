#include "MeshCatalogue.h"

namespace meshgen {

const std::vector<MeshRecipe>& meshCatalogue() {
    static const std::vector<MeshRecipe> recipes = {
        {"sphere", makeSphere, "unit geodesic sphere, equirectangular map"},
        {"env", makeEnvironmentBox, "backdrop cube, corners at +-0.5"},
        {"inter", makeFighter, "interceptor"},
    };
    return recipes;
}

}  // namespace meshgen
