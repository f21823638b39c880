/*
 * Maps names to 32-bit values, passing each name through one folding function on storing and on
 * lookup, so both sides agree on the key.
 */
#pragma once
// The values a store holds, by name. Names ignore ASCII letter case, whatever the user's locale.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/ValueStore.h"

namespace vantor::platform {

class NamedValueMap {
public:
    bool find(const std::string& name, uint32_t& value) const {
        auto found = values_.find(key(name));
        if (found == values_.end()) return false;
        value = found->second;
        return true;
    }

    void set(const std::string& name, uint32_t value) { values_[key(name)] = value; }

    void replaceAll(const std::vector<NamedValue>& values) {
        values_.clear();
        for (const NamedValue& named : values) set(named.name, named.value);
    }

private:
    // Folds only A to Z by plain arithmetic, so "Speed" becomes "speed" while digits and bytes
    // outside ASCII stay as they are, with no locale consulted.
    static std::string key(const std::string& name) {
        std::string folded = name;
        for (char& c : folded)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return folded;
    }

    std::map<std::string, uint32_t> values_;
};

}  // namespace vantor::platform
