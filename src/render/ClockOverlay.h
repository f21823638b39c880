#pragma once
// The digital clock at the bottom right and the frame rate at the top left, in digit glyphs.
#include <cstdint>

namespace vantor {

struct ClockTime {
    int hour = 0;  // 0-23
    int minute = 0;
    int second = 0;
};

ClockTime localClockTime();

// "09:05:07"; with hrs12 the hour runs 1-12 and ';' (AM) or '<' (PM) follows.
void formatClockText(const ClockTime& time, bool hrs12, char (&text)[16]);

// Where the clock's first glyph stands on the proportional screen (its bottom-left corner), and the
// frame rate's: as on a 4:3 screen, measured from the nearest edge.
float clockLeft(bool hrs12);
constexpr float kClockBottom = 0.0f;
constexpr float kFrameRateLeft = 0.0f;
constexpr float kFrameRateBottom = 540.0f;

void drawClock(const ClockTime& time);
void drawFrameRate(int32_t framesPerSecond);

}  // namespace vantor
