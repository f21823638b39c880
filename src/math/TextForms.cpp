#include "math/TextForms.h"

#include <clocale>
#include <cstdio>
#include <locale.h>

namespace vantor {
namespace {

// The data files write numbers with a decimal point whatever the user's locale (a toolkit may set
// LC_NUMERIC from the environment), so scanning and writing run in the C locale.
class CLocaleScope {
public:
    CLocaleScope() : previous_(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t cLocale() {
        static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return c;
    }
    locale_t previous_;
};

}  // namespace

int scanVec3(const char* text, Vec3& v) {
    CLocaleScope scope;
    int n = sscanf(text, "V(%f %f %f)", &v.x, &v.y, &v.z);
    return n < 0 ? 0 : n;
}

int scanQuat(const char* text, Quat& q) {
    CLocaleScope scope;
    int n = sscanf(text, "Q(%f %f %f %f)", &q.x, &q.y, &q.z, &q.w);
    return n < 0 ? 0 : n;
}

int formatVec3(char* out, int capacity, const Vec3& v) {
    CLocaleScope scope;
    return snprintf(out, static_cast<size_t>(capacity), "V(%f %f %f)", v.x, v.y, v.z);
}

int formatQuat(char* out, int capacity, const Quat& q) {
    CLocaleScope scope;
    return snprintf(out, static_cast<size_t>(capacity), "Q(%f %f %f %f)", q.x, q.y, q.z, q.w);
}

}  // namespace vantor
