#include "platform/ValueStore.h"

#include "platform/common/NamedValueMap.h"

namespace vantor::platform {
namespace {

// Values kept for the life of the store only: nothing reaches the disk.
class MemoryValueStore final : public ValueStore {
public:
    bool read(const char* name, uint32_t& value) const override { return values_.find(name, value); }

    bool writeAll(const std::vector<NamedValue>& values, std::string&) override {
        values_.replaceAll(values);
        return true;
    }

    std::string location() const override { return "memory"; }

private:
    NamedValueMap values_;
};

}  // namespace

std::unique_ptr<ValueStore> makeMemoryValueStore() { return std::make_unique<MemoryValueStore>(); }

}  // namespace vantor::platform
