#include <cstdlib>

#include "platform/ExecutableResources.h"

namespace vantor::platform {

// The first of the locale variables that is set decides, as the C library does: "de_DE.UTF-8" -> "de".
std::string userLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string language;
        for (const char* c = value; *c != '\0' && *c != '_' && *c != '.' && *c != '@'; ++c)
            language += *c >= 'A' && *c <= 'Z' ? static_cast<char>(*c - 'A' + 'a') : *c;
        if (language == "c" || language == "posix") language.clear();
        return language;
    }
    return {};
}

}  // namespace vantor::platform
