/*
 * Keeps a list of resource tables and searches it by id, type and language. Each
 * ResourceRegistration adds its table as it is constructed; findExecutableResource then walks the
 * tables and hands out the start and length of the chosen entry's bytes. A lookup sees only the
 * tables registered before it.
 */
#include "platform/linux/LinkedResources.h"

#include <cstring>
#include <vector>

#include "platform/ExecutableResources.h"

namespace vantor::platform {
namespace {

struct Table {
    const ResourceEntry* entries;
    size_t count;
};

// Function-local: registration runs during static initialisation, in any order.
std::vector<Table>& tables() {
    static std::vector<Table> all;
    return all;
}

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameType(const char* a, const char* b) {
    for (;; ++a, ++b) {
        if (lowered(*a) != lowered(*b)) return false;
        if (*a == '\0') return true;
    }
}

ResourceView viewOf(const ResourceEntry& entry) {
    return {entry.begin, static_cast<size_t>(entry.end - entry.begin)};
}

}  // namespace

ResourceRegistration::ResourceRegistration(const ResourceEntry* entries, size_t count) {
    // Only the pointer and the count are kept, so the entries must outlive every lookup.
    tables().push_back({entries, count});
}

bool findExecutableResource(const char* type, uint16_t id, const char* language, ResourceView& found) {
    const ResourceEntry* fallback = nullptr;
    const ResourceEntry* english = nullptr;
    for (const Table& table : tables()) {
        for (size_t i = 0; i < table.count; ++i) {
            const ResourceEntry& e = table.entries[i];
            if (e.id != id || !sameType(e.type, type)) continue;
            // A neutral or exact entry ends the search at once. Otherwise, asked for "de" with
            // "fr" and "en" present, "en" wins; with "fr" alone, "fr" does.
            if (e.language[0] == '\0' || strcmp(e.language, language) == 0) {
                found = viewOf(e);
                return true;
            }
            if (strcmp(e.language, "en") == 0) english = &e;
            if (fallback == nullptr) fallback = &e;
        }
    }
    const ResourceEntry* chosen = english != nullptr ? english : fallback;
    if (chosen == nullptr) return false;
    found = viewOf(*chosen);
    return true;
}

}  // namespace vantor::platform
