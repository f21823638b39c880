#pragma once
// The type keywords of object files, in the order a line outside a block is tested against them.
#include <cstddef>

#include "scene/ObjectFileLoader.h"

namespace vantor {

extern const ObjectBlockType kObjectBlockTypes[];
extern const size_t kObjectBlockTypeCount;

}  // namespace vantor
