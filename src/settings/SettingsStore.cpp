/*
 * Moves the settings between the global `settings` object and a value store, driven by one table
 * that ties each stored name to its field. Loading walks the table in read order and overlays what
 * it finds, so fields without a stored value keep what they held before the call. Saving walks the
 * separate write order, looks each name up in the same table and hands the whole list to the store
 * in one call.
 */
#include "settings/SettingsStore.h"

#include <cstring>
#include <vector>

#include "assets/DiagnosticLog.h"
#include "platform/MessageBox.h"

namespace vantor {
namespace {

// A stored number of exactly this value counts as missing.
constexpr uint32_t kMissing = 10000;

// One of flag and number is null, and the readers of an entry pick the field's type by testing
// flag; the two helpers below build entries that keep this rule.
struct StoredValue {
    const char* name;
    bool Settings::*flag;
    uint32_t Settings::*number;
};

StoredValue flagValue(const char* name, bool Settings::*flag) { return {name, flag, nullptr}; }
StoredValue numberValue(const char* name, uint32_t Settings::*number) { return {name, nullptr, number}; }

// The order in which the values are read.
const StoredValue kReadOrder[] = {
    flagValue("ShowClock", &Settings::ShowClock),     flagValue("Hrs12", &Settings::Hrs12),
    flagValue("EnableMusic", &Settings::EnableMusic), flagValue("UseDesktop", &Settings::UseDesktop),
    flagValue("ShowFlame", &Settings::ShowFlame),     flagValue("DefGamma", &Settings::DefGamma),
    numberValue("Width", &Settings::Width),           numberValue("Height", &Settings::Height),
    numberValue("Depth", &Settings::Depth),           numberValue("Volume", &Settings::Volume),
    numberValue("Gamma", &Settings::Gamma),           numberValue("TimeScale", &Settings::TimeScale),
    flagValue("Galaxy", &Settings::Galaxy),           flagValue("ShowFPS", &Settings::ShowFPS),
    flagValue("VSync", &Settings::VSync),             flagValue("MouseExit", &Settings::MouseExit),
    flagValue("WideScreen", &Settings::WideScreen),
};

// The order in which they are written.
const char* const kWriteOrder[] = {"ShowClock", "Hrs12",     "EnableMusic", "UseDesktop", "ShowFlame", "DefGamma",
                                   "Width",     "Height",    "Depth",       "Volume",     "TimeScale", "Gamma",
                                   "Galaxy",    "VSync",     "MouseExit",   "WideScreen", "ShowFPS"};

constexpr int kValueCount = sizeof kReadOrder / sizeof kReadOrder[0];

// Gives -1 for an unknown name. saveSettingsTo indexes the table with the result directly, so a
// name added to kWriteOrder has to be in kReadOrder too.
int indexOfName(const char* name) {
    for (int i = 0; i < kValueCount; ++i)
        if (std::strcmp(kReadOrder[i].name, name) == 0) return i;
    return -1;
}

}  // namespace

std::string settingsFilePath() { return platform::openSettingsStore()->location(); }

void loadSettingsFrom(const platform::ValueStore& store) {
    for (const std::string& problem : store.problems()) logText("%s\n", problem.c_str());
    for (const StoredValue& stored : kReadOrder) {
        uint32_t value = 0;
        // 10000 is skipped before any conversion, for flags as well as numbers: a stored Width of
        // 10000 leaves settings.Width alone.
        if (!store.read(stored.name, value) || value == kMissing) continue;
        if (stored.flag != nullptr) {
            settings.*stored.flag = value != 0;
        } else if (stored.number == &Settings::TimeScale && value > 3) {
            settings.TimeScale = 0;  // only the steps 0 to 3 exist
        } else {
            settings.*stored.number = value;
        }
    }
}

bool saveSettingsTo(platform::ValueStore& store) {
    std::vector<platform::NamedValue> values;
    for (const char* name : kWriteOrder) {
        const StoredValue& stored = kReadOrder[indexOfName(name)];
        // Flags are written as 1 or 0, so one stored as 7 is read as true and saved again as 1.
        uint32_t value = stored.flag != nullptr ? (settings.*stored.flag ? 1u : 0u) : settings.*stored.number;
        values.push_back({stored.name, value});
    }
    std::string error;
    if (store.writeAll(values, error)) return true;
    platform::showMessageBox("Vantor 3D", ("The settings were not saved: " + error).c_str(), platform::MessageIcon::Error);
    return false;
}

void loadRegistry() { loadSettingsFrom(*platform::openSettingsStore()); }

bool saveRegistry() { return saveSettingsTo(*platform::openSettingsStore()); }

}  // namespace vantor
