#include "settings/DefaultsText.h"

#include <climits>
#include <cstring>
#include <string>

#include "assets/DiagnosticLog.h"
#include "assets/EmbeddedResources.h"
#include "platform/MessageBox.h"
#include "settings/AsciiCase.h"

namespace vantor {
namespace {

struct DefaultsEntry {
    std::string key;
    std::string value;
};

// The parsed defaults text, in file order; it stays loaded for the life of the process.
struct DefaultsTable {
    DefaultsEntry entries[kMaxDefaults];
    int count = 0;
} table;

const char* const kMalformedLine = "неправильный формат файла def_settings.txt";
const char* const kMissingKey = "Не найден параметр в файле def_settings.txt";

std::string lowered(const char* text) {
    std::string result(text);
    for (char& c : result) c = lowerAscii(c);
    return result;
}

// Spaces, tabs, control characters and every non-ASCII byte are dropped wherever they stand.
bool isKept(unsigned char c) { return c > 0x20 && c < 0x80; }

void addLine(const std::string& line, int lineNumber) {
    std::string text = line.substr(0, line.find(';'));
    if (text.empty()) return;
    if (table.count == kMaxDefaults) {
        logText("default_settings.txt:%d: more than %d entries, the rest is ignored\n", lineNumber, kMaxDefaults);
        return;
    }
    DefaultsEntry& entry = table.entries[table.count++];
    size_t equals = text.find('=');
    if (equals == std::string::npos) {
        platform::showMessageBox("", kMalformedLine);
        entry.key = text;
        entry.value = text;
        return;
    }
    entry.key = text.substr(0, equals);
    entry.value = text.substr(equals + 1);
}

const DefaultsEntry* find(const char* key) {
    std::string wanted = lowered(key);
    for (int i = 0; i < table.count; ++i)
        if (lowered(table.entries[i].key.c_str()) == wanted) return &table.entries[i];
    return nullptr;
}

// The decimal integer at the start of text: optional blanks and sign, then digits; 0 without digits.
// Values beyond the int range saturate.
int leadingInteger(const char* text) {
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

// A key the text lacks is reported by lookup; the field then takes the value the shipped text gives it.
int intOr(const char* key, int fallback) {
    if (find(key) == nullptr) {
        lookup(key);
        return fallback;
    }
    return getInt(key);
}

bool flagOr(const char* key, bool fallback) { return intOr(key, fallback ? 1 : 0) != 0; }

// The unsigned fields cannot hold a negative number; one in the text counts as 0.
uint32_t countOr(const char* key, int fallback, int offset = 0) {
    long long value = static_cast<long long>(intOr(key, fallback)) - offset;  // INT_MIN - 50 stays in range
    return value < 0 ? 0u : static_cast<uint32_t>(value);
}

}  // namespace

void loadDefaultsText() {
    ResourceBytes bytes = findResource(kCustomData, kResDefaultsText);
    loadDefaultsText(bytes.data, bytes.size);
}

void loadDefaultsText(const unsigned char* bytes, uint32_t size) {
    table.count = 0;
    uint32_t position = 0;
    int lineNumber = 0;
    while (position < size) {
        // A line runs to the next CR; one CR and one LF right after it are skipped. A lone LF ends nothing.
        std::string line;
        while (position < size && bytes[position] != '\r') {
            if (isKept(bytes[position])) line += static_cast<char>(bytes[position]);
            ++position;
        }
        if (position < size) ++position;
        if (position < size && bytes[position] == '\n') ++position;
        addLine(line, ++lineNumber);
    }
}

int defaultsCount() { return table.count; }

const char* lookup(const char* key) {
    if (const DefaultsEntry* entry = find(key)) return entry->value.c_str();
    platform::showMessageBox(lowered(key).c_str(), kMissingKey);
    return "";
}

int getInt(const char* key) {
    const char* value = lookup(key);
    if (strcmp(value, "true") == 0) return 1;
    if (strcmp(value, "false") == 0) return 0;
    return leadingInteger(value);
}

void applyDefaults(Settings& record) {
    record.Width = countOr("MW", 800);
    record.Height = countOr("MH", 600);
    record.Depth = countOr("MBitCount", 32);
    record.EnableMusic = flagOr("Music", true);
    record.Volume = countOr("MusicVolume", 75);
    record.ShowClock = flagOr("ShowTime", true);
    record.Hrs12 = flagOr("DigClock_24H", false);
    record.Gamma = countOr("GammControl", 100, 50);
    record.DefGamma = flagOr("DefGamma", true);
    record.WideScreen = flagOr("WideScreen", true);
    record.MouseExit = flagOr("ExitOnMouseMove", false);
    record.ShowFPS = flagOr("ShowFPS", false);
    record.UseDesktop = flagOr("UseDktpSet", true);
    record.Galaxy = flagOr("GalaxyScene", true);
    record.TimeScale = countOr("TimeScale", 0);
}

}  // namespace vantor
