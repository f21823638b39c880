/*
 * Keeps named 32-bit settings in one registry key of the current user. The constructor copies the
 * key's values into a map, and read() answers from that map alone, so a change made by another
 * program goes unseen until a store is opened again. writeAll() writes to the registry and brings
 * the map along value by value. Names pass through valueNameKey() both when stored and when looked
 * up, so the two have to keep using it alike.
 */
#include "platform/ValueStore.h"

#include <windows.h>

#include <cstring>
#include <map>

#include "platform/common/ValueNameKey.h"
#include "platform/windows/WideText.h"

namespace vantor::platform {
namespace {

constexpr const wchar_t* kSettingsKey = L"Software\\Vantor 3D Screensaver";

// The values of one key under HKEY_CURRENT_USER, all read when the store is opened. Only a REG_DWORD of
// four bytes is a value; anything else is noted and reads as missing, costing only itself.
class RegistryValueStore final : public ValueStore {
public:
    explicit RegistryValueStore(const wchar_t* key) : key_(key) {
        HKEY handle = nullptr;
        // Opened for reading, made when it does not exist yet; a failure leaves every value missing.
        if (RegCreateKeyExW(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ, nullptr, &handle,
                            nullptr) != ERROR_SUCCESS)
            return;
        for (DWORD index = 0;; ++index) {
            wchar_t name[256];
            // Both lengths are set afresh for each value, because RegEnumValueW overwrites them
            // with the lengths it found.
            DWORD nameLength = sizeof name / sizeof name[0];
            DWORD type = 0;
            BYTE data[4];
            DWORD size = sizeof data;
            const LONG result = RegEnumValueW(handle, index, name, &nameLength, nullptr, &type, data, &size);
            if (result == ERROR_NO_MORE_ITEMS) break;
            const std::string valueName = narrowed(std::wstring(name, nameLength));
            if (result == ERROR_MORE_DATA) {
                problems_.push_back(location() + "\\" + valueName + ": not a 32-bit number, ignored");
                continue;
            }
            if (result != ERROR_SUCCESS) break;
            // The size alone does not tell a number: the string "7" with its terminator is two
            // UTF-16 units, four bytes too.
            if (type != REG_DWORD || size != sizeof data) {
                problems_.push_back(location() + "\\" + valueName + ": not a 32-bit number, ignored");
                continue;
            }
            uint32_t value = 0;
            memcpy(&value, data, sizeof value);
            values_[valueNameKey(valueName)] = value;
        }
        RegCloseKey(handle);
    }

    // A missing name leaves the caller's value untouched.
    bool read(const char* name, uint32_t& value) const override {
        auto found = values_.find(valueNameKey(name));
        if (found == values_.end()) return false;
        value = found->second;
        return true;
    }

    // Stops at the first value that fails and names it in the error; the values before it stay
    // written, in the registry and in the map.
    bool writeAll(const std::vector<NamedValue>& values, std::string& error) override {
        HKEY handle = nullptr;
        LONG result = RegCreateKeyExW(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                                      &handle, nullptr);
        if (result != ERROR_SUCCESS) {
            error = "cannot open " + location() + ": " + systemErrorText(static_cast<unsigned long>(result));
            return false;
        }
        for (const NamedValue& named : values) {
            const DWORD value = named.value;
            result = RegSetValueExW(handle, widened(named.name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                                    sizeof value);
            if (result != ERROR_SUCCESS) {
                error = "cannot write " + location() + "\\" + named.name + ": " +
                        systemErrorText(static_cast<unsigned long>(result));
                break;
            }
            // Only after the registry took the value, so read() does not report one that was
            // refused.
            values_[valueNameKey(named.name)] = named.value;
        }
        RegCloseKey(handle);
        // Still holds the failure that broke off the loop, if there was one; an empty list counts
        // as success.
        return result == ERROR_SUCCESS;
    }

    std::string location() const override { return "HKEY_CURRENT_USER\\" + narrowed(key_); }
    std::vector<std::string> problems() const override { return problems_; }

private:
    std::wstring key_;
    std::map<std::string, uint32_t> values_;
    std::vector<std::string> problems_;
};

}  // namespace

std::unique_ptr<ValueStore> openSettingsStore() { return std::make_unique<RegistryValueStore>(kSettingsKey); }

}  // namespace vantor::platform
