#include "objects/ParticleSystem.h"

namespace vantor {

void ParticleSystem::Draw(const Camera&) {}

}  // namespace vantor
