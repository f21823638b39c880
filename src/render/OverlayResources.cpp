#include "render/OverlayResources.h"

namespace vantor {

OverlayResources overlayResources;

}  // namespace vantor
