/*
 * Holds named 32-bit values in a map that starts empty and dies with the store. A write swaps the
 * whole content, and a lookup folds the name the same way the write did.
 */
#include "platform/ValueStore.h"

#include <map>

#include "platform/common/ValueNameKey.h"

namespace vantor::platform {
namespace {

// Values kept for the life of the store only: nothing reaches the disk.
class MemoryValueStore final : public ValueStore {
public:
    bool read(const char* name, uint32_t& value) const override {
        auto found = values_.find(valueNameKey(name));
        if (found == values_.end()) return false;
        value = found->second;
        return true;
    }

    bool writeAll(const std::vector<NamedValue>& values, std::string&) override {
        values_.clear();
        // Names differing only in case share a key: "Speed" 1 followed by "speed" 2 leaves one
        // entry holding 2.
        for (const NamedValue& named : values) values_[valueNameKey(named.name)] = named.value;
        return true;
    }

    std::string location() const override { return "memory"; }

private:
    std::map<std::string, uint32_t> values_;
};

}  // namespace

std::unique_ptr<ValueStore> makeMemoryValueStore() { return std::make_unique<MemoryValueStore>(); }

}  // namespace vantor::platform
