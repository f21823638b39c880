#include "scene/SceneClock.h"

namespace vantor {

SceneClock sceneClock;

}  // namespace vantor
