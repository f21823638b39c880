#include "platform/CNumberFormat.h"

#include <clocale>
#include <locale.h>
#include <string>

namespace vantor::platform {
namespace {

// What a scope replaced: whether this thread had a locale of its own, and its numeric part.
struct SavedLocale {
    int threadMode;
    std::string numeric;
};

}  // namespace

CNumberFormatScope::CNumberFormatScope() {
    SavedLocale* saved = new SavedLocale{_configthreadlocale(_ENABLE_PER_THREAD_LOCALE), ""};
    const char* numeric = setlocale(LC_NUMERIC, nullptr);
    saved->numeric = numeric != nullptr ? numeric : "C";
    setlocale(LC_NUMERIC, "C");
    previous_ = saved;
}

CNumberFormatScope::~CNumberFormatScope() {
    SavedLocale* saved = static_cast<SavedLocale*>(previous_);
    setlocale(LC_NUMERIC, saved->numeric.c_str());
    _configthreadlocale(saved->threadMode);
    delete saved;
}

}  // namespace vantor::platform
