#include "assets/GlExtensions.h"

namespace vantor {

GlExtensions glExtensions;

}  // namespace vantor
