#pragma once
// Resources carried inside the executable, found by type and numeric id, and the user's language,
// which picks among a resource's languages.
#include <cstddef>
#include <cstdint>
#include <string>

namespace vantor::platform {

struct ResourceView {
    const unsigned char* data = nullptr;
    size_t size = 0;
};

// The resource of this type (ASCII letter case ignored) and id. Where it exists in several languages,
// the one in `language` wins, then English, then the first there is. false when there is none.
bool findExecutableResource(const char* type, uint16_t id, const char* language, ResourceView& found);

// The language the user reads, as a lower-case code such as "de"; empty when the system names none
// (or only the C locale).
std::string userLanguage();

}  // namespace vantor::platform
