#include "objects/MeshInstance.h"

namespace vantor {

void MeshInstance::Draw(const Camera&) {}

}  // namespace vantor
