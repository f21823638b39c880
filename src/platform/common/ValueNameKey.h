#pragma once
// Stored value names ignore ASCII letter case, whatever the user's locale: both stores key on this form.
#include <string>

namespace vantor::platform {

inline std::string valueNameKey(const std::string& name) {
    std::string key = name;
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

}  // namespace vantor::platform
