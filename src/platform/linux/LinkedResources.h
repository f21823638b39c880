#pragma once
// The resources linked into an ELF executable: the build makes one table per resource set
// (resources/EmbedResources.cmake) and registers it at static initialisation.
#include <cstddef>
#include <cstdint>

namespace vantor::platform {

struct ResourceEntry {
    const char* type;
    uint16_t id;
    const char* language;  // "" for language-neutral, else a language code such as "en"
    const unsigned char* begin;
    const unsigned char* end;
};

struct ResourceRegistration {
    ResourceRegistration(const ResourceEntry* entries, size_t count);
};

}  // namespace vantor::platform
