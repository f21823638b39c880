#include "assets/EmbeddedResources.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace vantor {
namespace {

struct Table {
    const ResourceEntry* entries;
    size_t count;
};

struct Override {
    const char* type;
    uint16_t id;
    const unsigned char* data;
    size_t size;
};

// Function-local statics: registration runs during static initialisation, in any order.
std::vector<Table>& tables() {
    static std::vector<Table> all;
    return all;
}

std::vector<Override>& overrides() {
    static std::vector<Override> all;
    return all;
}

// "de_DE.UTF-8" -> true for "de"; "C" and "POSIX" match nothing.
bool localeMatches(const char* locale, const char* language) {
    size_t n = strlen(language);
    return strncasecmp(locale, language, n) == 0 && (locale[n] == '\0' || locale[n] == '_' || locale[n] == '.' || locale[n] == '@');
}

}  // namespace

ResourceRegistration::ResourceRegistration(const ResourceEntry* entries, size_t count) {
    tables().push_back({entries, count});
}

const char* preferredLanguage() {
    static const char* const known[] = {"de", "en"};
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(var);
        if (value == nullptr || *value == '\0') continue;
        for (const char* language : known)
            if (localeMatches(value, language)) return language;
        return "en";  // the first variable that is set decides, as the C library does
    }
    return "en";
}

ResourceBytes findResource(const char* type, uint16_t id) {
    for (const Override& o : overrides())
        if (o.id == id && strcasecmp(o.type, type) == 0) return {o.data, static_cast<uint32_t>(o.size), true};

    const char* language = preferredLanguage();
    const ResourceEntry* fallback = nullptr;
    const ResourceEntry* english = nullptr;
    for (const Table& table : tables()) {
        for (size_t i = 0; i < table.count; ++i) {
            const ResourceEntry& e = table.entries[i];
            if (e.id != id || strcasecmp(e.type, type) != 0) continue;
            if (e.language[0] == '\0' || strcmp(e.language, language) == 0)
                return {e.begin, static_cast<uint32_t>(e.end - e.begin), true};
            if (strcmp(e.language, "en") == 0) english = &e;
            if (fallback == nullptr) fallback = &e;
        }
    }
    const ResourceEntry* chosen = english != nullptr ? english : fallback;
    if (chosen == nullptr) return {};
    return {chosen->begin, static_cast<uint32_t>(chosen->end - chosen->begin), true};
}

void overrideResource(const char* type, uint16_t id, const unsigned char* data, size_t size) {
    for (Override& o : overrides()) {
        if (o.id == id && strcasecmp(o.type, type) == 0) {
            o.data = data;
            o.size = size;
            return;
        }
    }
    overrides().push_back({type, id, data, size});
}

}  // namespace vantor
