/*
 * Turns a time or a frame count into digit-glyph text and draws it on the proportional screen.
 * Both draw functions return before any mode change when the digit texture is 0; otherwise
 * beginDigits pushes the matrices and leaveScreenSpace must pop them.
 */
#include "render/ClockOverlay.h"

#include "platform/OpenGl.h"

#include <cstdio>

#include "platform/LocalTime.h"
#include "render/DigitGlyphs.h"
#include "render/FlatModes.h"
#include "render/OverlayResources.h"
#include "settings/Settings.h"

namespace vantor {
namespace {

void beginDigits() {
    enterProportionalScreenSpace();
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, overlayResources.digitTexture);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    // composeFrame switches blending off before the clock, so the glyphs switch it on themselves.
    glEnable(GL_BLEND);
}

}  // namespace

ClockTime localClockTime() {
    const platform::LocalTime now = platform::localTimeNow();
    return {now.hour, now.minute, now.second};
}

// With hrs12, hour 0 gives "12:..;", 12 gives "12:..<" and 15 gives "03:..<". The remainders hold
// each field to two digits, so the text fits the buffer.
void formatClockText(const ClockTime& time, bool hrs12, char (&text)[16]) {
    int hour = time.hour;
    bool pm = hour == 12;
    if (hrs12) {
        if (hour == 0) {
            hour = 12;
        } else if (hour > 12) {
            hour -= 12;
            pm = true;
        }
    }
    snprintf(text, sizeof text, "%02d:%02d:%02d%s", hour % 100, time.minute % 100, time.second % 100,
             hrs12 ? (pm ? "<" : ";") : "");
}

// At 1920 x 1080 the screen is 1066.7 units wide, so the 24-hour clock starts at 686.7; the
// 12-hour one starts 50 units further left for its extra mark.
float clockLeft(bool hrs12) { return (hrs12 ? 370.0f : 420.0f) + screenSpaceWidth() - 800.0f; }

void drawClock(const ClockTime& time) {
    if (overlayResources.digitTexture == 0) return;
    char text[16];
    formatClockText(time, settings.Hrs12, text);
    beginDigits();
    drawDigitText(clockLeft(settings.Hrs12), kClockBottom, text);
    leaveScreenSpace();
}

void drawFrameRate(int32_t framesPerSecond) {
    if (overlayResources.digitTexture == 0) return;
    char text[16];
    snprintf(text, sizeof text, "%d", framesPerSecond);
    beginDigits();
    drawDigitText(kFrameRateLeft, kFrameRateBottom, text);
    leaveScreenSpace();
}

}  // namespace vantor
