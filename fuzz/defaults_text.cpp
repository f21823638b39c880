// The defaults text ("key = value;" lines) and the record it fills.
#include <cstddef>
#include <cstdint>
#include "settings/DefaultsText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vantor::loadDefaultsText(data, static_cast<uint32_t>(size));
    vantor::Settings record;
    vantor::applyDefaults(record);
    if (vantor::defaultsCount() > vantor::kMaxDefaults) __builtin_trap();
    return 0;
}
