#pragma once
// Whether the environment gives a variable a value: an empty one counts as none, as the desktop's
// own programs take it.
#include <cstdlib>

namespace vantor::platform::host {

inline bool environmentHas(const char* name) {
    const char* value = getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace vantor::platform::host
