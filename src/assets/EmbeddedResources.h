#pragma once
// Resources of the executable, found by type and numeric id through the platform; a run may replace
// one with bytes of its own (the --archive option replaces the data archive).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantor {

constexpr const char* kCustomData = "CustomData";
// The program's icon (id kResIcon): a 32-bit TGA with alpha, for the windows and the desktop entry.
constexpr const char* kIconType = "Icon";
constexpr const char* kBitmap = "Bitmap";  // pictures shown as they are (the preview picture)

enum ResourceId : uint16_t {
    kResIcon = 111,
    kResPreviewPicture = 118,
    kResTextTable = 120,
    kResLoaderRightDown = 129,
    kResLoaderLeftDown = 130,
    kResLoaderRightUp = 131,
    kResLoaderLeftUp = 132,
    kResLoadPicture = 133,
    kResLoadGlowPicture = 134,
    kResDefaultsText = 135,
    kResDataArchive = 136,
};

struct ResourceBytes {
    const unsigned char* data = nullptr;
    uint32_t size = 0;
    bool found = false;
};

// The resource of this type (matched without regard to case) and id. Where several languages exist,
// the one of the user's language (preferredLanguage) wins, English otherwise.
ResourceBytes findResource(const char* type, uint16_t id);

// The language code that findResource prefers: the platform's user language where a text table
// exists in it, "en" otherwise.
const char* preferredLanguage();

// Replaces a resource for the rest of the process with bytes that the caller keeps alive.
void overrideResource(const char* type, uint16_t id, const unsigned char* data, size_t size);

}  // namespace vantor
