#include "objects/Flare.h"

namespace vantor {

void Flare::Draw(const Camera&) {}

}  // namespace vantor
