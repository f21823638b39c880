#pragma once
// Where the settings live on the host: named 32-bit values, read one at a time and written all at once.
// The settings decide what the values mean; a store only keeps them (a file, the registry, memory).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantor::platform {

struct NamedValue {
    const char* name;
    uint32_t value;
};

class ValueStore {
public:
    virtual ~ValueStore() = default;
    // The value stored under name (names ignore ASCII letter case); false when it is missing or unreadable.
    virtual bool read(const char* name, uint32_t& value) const = 0;
    // Replaces every stored value with these, in this order. On failure the old values stay and error says why.
    virtual bool writeAll(const std::vector<NamedValue>& values, std::string& error) = 0;
    // Where the values live, for messages: a file path or a registry key.
    virtual std::string location() const = 0;
    // What was found unreadable while opening, one line each (the value it spoiled reads as missing).
    virtual std::vector<std::string> problems() const { return {}; }
};

// The store of this user's settings, opened now: it reads what is stored at this moment.
std::unique_ptr<ValueStore> openSettingsStore();

// Backends every system has: a file of "Name=number" lines, and memory (for tests and one-run settings).
std::unique_ptr<ValueStore> openFileValueStore(const std::string& path);
std::unique_ptr<ValueStore> makeMemoryValueStore();

}  // namespace vantor::platform
