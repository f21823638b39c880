/*
 * Answers resource lookups from a list of replacements first, then from the executable. The list
 * keeps the pointers it is given, for the type name as well as the bytes, so both must stay alive.
 */
#include "assets/EmbeddedResources.h"

#include <string>

#include "assets/MemberPath.h"
#include "platform/ExecutableResources.h"

namespace vantor {
namespace {

struct Override {
    const char* type;
    uint16_t id;
    const unsigned char* data;
    size_t size;
};

std::vector<Override>& overrides() {
    static std::vector<Override> all;
    return all;
}

// Type names compare as member paths do: ASCII letters without regard to case.
bool sameType(const char* a, const char* b) { return sameMemberPath(a, b); }

}  // namespace

// Returns the table's literal and not the local string's characters, so the pointer stays valid. A
// user language of "fr" matches no entry and gives "en".
const char* preferredLanguage() {
    static const char* const known[] = {"de", "en"};
    const std::string language = platform::userLanguage();
    for (const char* code : known)
        if (language == code) return code;
    return "en";
}

ResourceBytes findResource(const char* type, uint16_t id) {
    // A replacement counts as found even when its size is 0.
    for (const Override& o : overrides())
        if (o.id == id && sameType(o.type, type)) return {o.data, static_cast<uint32_t>(o.size), true};
    platform::ResourceView found;
    if (!platform::findExecutableResource(type, id, preferredLanguage(), found)) return {};
    return {found.data, static_cast<uint32_t>(found.size), true};
}

void overrideResource(const char* type, uint16_t id, const unsigned char* data, size_t size) {
    // Replacing the same type and id again overwrites the entry, so the list holds one for each
    // pair.
    for (Override& o : overrides()) {
        if (o.id == id && sameType(o.type, type)) {
            o.data = data;
            o.size = size;
            return;
        }
    }
    overrides().push_back({type, id, data, size});
}

}  // namespace vantor
