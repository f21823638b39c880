/*
 * Turns the arguments of `video` into a checked request. A walk over the options parses each value
 * into the request as it is met, and the first bad or unknown option ends it with a message. Rules
 * that span several options wait until the walk is over, since options may come in any order.
 * After a failure the request can be partly filled.
 */
#include "VideoRequest.h"

#include "ToolDataSource.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vantor::tool {
namespace {

// The whole text must be a number, so "30x" fails on the leftover "x". A number too big for long
// comes back from strtol as its limit and fails the range test. `value` is written only on
// success.
bool parseWhole(const char* text, int low, int high, int* value) {
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    const long v = strtol(text, &end, 10);
    if (*end != '\0' || v < low || v > high) return false;
    *value = static_cast<int>(v);
    return true;
}

}  // namespace

// Rounds to the nearest frame: 1.02 s at 30 per second is 30.6, so 31 frames.
long VideoRequest::frameCount() const { return std::lround((to - from) * framesPerSecond); }

bool parseVideoRequest(int argc, char** argv, VideoRequest* request, std::string* problem) {
    bool toGiven = false, durationGiven = false;
    double duration = 0.0;
    OptionWalk walk("video", argc, argv, request, problem);
    while (walk.next()) {
        const char* a = walk.option();
        const char* value = walk.value();
        if (strcmp(a, "--size") == 0) {
            if (!parseFrameSize(value, 16, 16, 7680, 4320, &request->width, &request->height) ||
                request->width % 2 != 0 || request->height % 2 != 0)
                return walk.fail("needs WxH, even numbers from 16x16 to 7680x4320");
            walk.takeValue();
        } else if (strcmp(a, "--fps") == 0) {
            if (!parseWhole(value, 1, 120, &request->framesPerSecond)) return walk.fail("needs frames per second, 1 to 120");
            walk.takeValue();
        } else if (strcmp(a, "--from") == 0 || strcmp(a, "--to") == 0 || strcmp(a, "--duration") == 0) {
            // The third character tells the three options apart. A duration is kept aside because
            // --from may still follow it.
            double* seconds = a[2] == 'f' ? &request->from : a[2] == 't' ? &request->to : &duration;
            if (!parseSeconds(value, seconds)) return walk.fail("needs seconds (0 to 86400)");
            (a[2] == 't' ? toGiven : durationGiven) |= a[2] != 'f';
            walk.takeValue();
        } else if (strcmp(a, "--quality") == 0) {
            if (!parseWhole(value, 0, 100, &request->quality)) return walk.fail("needs a number from 0 to 100");
            walk.takeValue();
        } else if (strcmp(a, "--clock") == 0) {
            if (!parseClockTime(value, &request->clock)) return walk.fail("needs HH:MM:SS");
            // Of --clock and --no-clock, the later one wins.
            request->clockShown = VideoRequest::Clock::Fixed;
            walk.takeValue();
        } else if (strcmp(a, "--no-clock") == 0) {
            request->clockShown = VideoRequest::Clock::Off;
        } else if (strcmp(a, "--no-music") == 0) {
            request->music = false;
        } else {
            return walk.failUnknown();
        }
    }
    if (walk.failed()) return false;
    if ((request->world == nullptr) != (request->scene == nullptr)) {
        *problem = "video: --world and --scene go together";
        return false;
    }
    // Equal flags mean both were given or neither.
    if (toGiven == durationGiven) {
        *problem = "video: give either --to S or --duration S";
        return false;
    }
    if (durationGiven) request->to = request->from + duration;
    // Also catches an end before the start, which gives a negative count; 0.01 s at 30 per second
    // rounds to 0.
    if (request->frameCount() < 1) {
        char span[96];
        snprintf(span, sizeof span, "video: the span from %g to %g s holds no frame", request->from, request->to);
        *problem = span;
        return false;
    }
    if (request->output == nullptr) {
        *problem = "video: -o OUT.mp4 (or .webm, .mkv) is missing";
        return false;
    }
    return true;
}

}  // namespace vantor::tool
