#include "objects/Flame.h"

namespace vantor {

void Flame::Draw(const Camera&) {}

}  // namespace vantor
