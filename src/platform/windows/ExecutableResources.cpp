#include "platform/ExecutableResources.h"

#include <windows.h>

#include <vector>

#include "platform/windows/WideText.h"

namespace vantor::platform {
namespace {

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameType(const char* a, const char* b) {
    for (;; ++a, ++b) {
        if (lowered(*a) != lowered(*b)) return false;
        if (*a == '\0') return true;
    }
}

// "de" for a German language id; empty for the neutral one.
std::string languageCode(LANGID language) {
    if (PRIMARYLANGID(language) == LANG_NEUTRAL) return {};
    wchar_t name[16];
    if (GetLocaleInfoW(MAKELCID(language, SORT_DEFAULT), LOCALE_SISO639LANGNAME, name, 16) == 0) return {};
    std::string code = narrowed(name);
    for (char& c : code) c = lowered(c);
    return code;
}

BOOL CALLBACK collectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR into) {
    reinterpret_cast<std::vector<LANGID>*>(into)->push_back(language);
    return TRUE;
}

}  // namespace

// Our own data resources are of the named type the build wrote (type names are stored in capitals).
// The icon and the preview bitmap are system types whose bytes are not the files our decoders read:
// the window class and the preview window take those from the executable themselves.
bool findExecutableResource(const char* type, uint16_t id, const char* language, ResourceView& found) {
    if (sameType(type, "Icon") || sameType(type, "Bitmap")) return false;
    std::string upper = type;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const std::wstring typeName = widened(upper);
    HMODULE self = GetModuleHandleW(nullptr);
    std::vector<LANGID> languages;
    EnumResourceLanguagesW(self, typeName.c_str(), MAKEINTRESOURCEW(id), collectLanguage,
                           reinterpret_cast<LONG_PTR>(&languages));
    if (languages.empty()) return false;
    LANGID chosen = languages.front();
    for (LANGID candidate : languages) {
        const std::string code = languageCode(candidate);
        if (code.empty() || code == language) {
            chosen = candidate;
            break;
        }
        if (code == "en") chosen = candidate;
    }
    HRSRC resource = FindResourceExW(self, typeName.c_str(), MAKEINTRESOURCEW(id), chosen);
    HGLOBAL loaded = resource != nullptr ? LoadResource(self, resource) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) return false;
    found = {static_cast<const unsigned char*>(bytes), SizeofResource(self, resource)};
    return true;
}

// The language of the user's interface.
std::string userLanguage() { return languageCode(GetUserDefaultUILanguage()); }

}  // namespace vantor::platform
