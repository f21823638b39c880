#include "shell/DisplayGeometry.h"

#include <cstdint>

namespace vantor {
namespace {

// Truncated toward zero; a stored height too big for a row number is held at the largest one.
int32_t rows(double value) { return value >= 2147483647.0 ? INT32_MAX : static_cast<int32_t>(value); }

}  // namespace

void deriveDisplayValues(Settings& record) {
    const double height = record.Height;
    double vertical;
    if (record.WideScreen) {
        record.ViewPortBottom = rows(height * 0.125);
        record.ViewPortTop = rows(height * 0.875);
        record.ViewPortHeight = rows(height * 0.75);
        vertical = 0.9;
    } else {
        record.ViewPortBottom = 0;
        record.ViewPortTop = rows(height);
        record.ViewPortHeight = rows(height);
        vertical = 1.0;
    }
    // Computed in double and rounded once: 1024 x 768 gives exactly 1.6f and 1.3333334f.
    const double aspect = record.ViewPortHeight > 0 ? static_cast<double>(record.Width) / record.ViewPortHeight : 4.0 / 3.0;
    record.FrustumX = static_cast<float>(vertical * aspect);
    record.FrustumY = static_cast<float>(vertical);
}

}  // namespace vantor
