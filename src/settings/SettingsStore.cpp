#include "settings/SettingsStore.h"

#include <cstring>
#include <strings.h>

#include "assets/ArchiveFile.h"
#include "assets/DiagnosticLog.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"

namespace vantor {
namespace {

// A stored number of exactly this value counts as missing.
constexpr uint32_t kMissing = 10000;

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

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string trimmed(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// Decimal digits only, and the number must fit 32 bits.
bool parseNumber(const std::string& text, uint32_t& value) {
    if (text.empty() || text.size() > 10) return false;
    uint64_t result = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        result = result * 10 + static_cast<uint64_t>(c - '0');
    }
    if (result > 0xFFFFFFFFull) return false;
    value = static_cast<uint32_t>(result);
    return true;
}

int indexOfName(const std::string& name) {
    for (int i = 0; i < kValueCount; ++i)
        if (strcasecmp(kReadOrder[i].name, name.c_str()) == 0) return i;  // value names ignore case
    return -1;
}

// "Name=number" lines; '#' starts a comment line. A bad line is reported and costs only itself;
// of two lines for one name the later one counts.
void readStore(const std::string& path, uint32_t (&values)[kValueCount], bool (&present)[kValueCount]) {
    std::string text, problem;
    if (!readFileBytes(path.c_str(), &text, &problem)) return;  // no file yet: every default stays
    int lineNumber = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = trimmed(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;
        size_t equals = line.find('=');
        int index = equals == std::string::npos ? -1 : indexOfName(trimmed(line.substr(0, equals)));
        uint32_t value = 0;
        if (index < 0 || !parseNumber(trimmed(line.substr(equals + 1)), value)) {
            logText("%s:%d: not a stored setting, ignored\n", path.c_str(), lineNumber);
            continue;
        }
        values[index] = value;
        present[index] = true;
    }
}

}  // namespace

std::string settingsFilePath() { return platform::userConfigDirectory() + "/vantor3d/settings.conf"; }

void loadRegistry() {
    uint32_t values[kValueCount];
    bool present[kValueCount] = {};
    readStore(settingsFilePath(), values, present);
    for (int i = 0; i < kValueCount; ++i) {
        if (!present[i] || values[i] == kMissing) continue;
        const StoredValue& stored = kReadOrder[i];
        if (stored.flag != nullptr) {
            settings.*stored.flag = values[i] != 0;
        } else if (stored.number == &Settings::TimeScale && values[i] > 3) {
            settings.TimeScale = 0;  // only the steps 0 to 3 exist
        } else {
            settings.*stored.number = values[i];
        }
    }
}

bool saveRegistry() {
    std::string text = "# Vantor 3D settings: one name=number line per value, written by the settings dialog\n";
    for (const char* name : kWriteOrder) {
        const StoredValue& stored = kReadOrder[indexOfName(name)];
        uint32_t value = stored.flag != nullptr ? (settings.*stored.flag ? 1u : 0u) : settings.*stored.number;
        text += std::string(stored.name) + "=" + std::to_string(value) + "\n";
    }
    std::string error;
    if (platform::writeFileAtomically(settingsFilePath(), text, error)) return true;
    platform::showMessageBox("Vantor 3D", ("The settings were not saved: " + error).c_str(), platform::MessageIcon::Error);
    return false;
}

}  // namespace vantor
