#include "motion/SceneClock.h"

namespace vantor {

SceneClock sceneClock;

}  // namespace vantor
