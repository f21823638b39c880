#include "objects/Sphere.h"

namespace vantor {

void Sphere::Draw(const Camera&) {}

}  // namespace vantor
