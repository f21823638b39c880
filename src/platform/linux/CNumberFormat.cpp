/*
 * Puts the calling thread in the "C" locale while a scope object lives, and gives it back its
 * former locale afterwards.
 */
#include "platform/CNumberFormat.h"

#include <clocale>
#include <locale.h>

namespace vantor::platform {
namespace {

locale_t cLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

}  // namespace

CNumberFormatScope::CNumberFormatScope() : previous_(uselocale(cLocale())) {}

CNumberFormatScope::~CNumberFormatScope() { uselocale(static_cast<locale_t>(previous_)); }

}  // namespace vantor::platform
