#include "objects/Billboard.h"

namespace vantor {

void Billboard::Draw(const Camera&) {}

}  // namespace vantor
