#pragma once
// The arguments of `video`: which span of the show, at what size and rate, into which file.
#include <cstdint>
#include <string>

#include "ToolShow.h"
#include "render/ClockOverlay.h"

namespace vantor::tool {

struct VideoRequest : ShowChoice {
    int width = 1920;
    int height = 1080;
    int framesPerSecond = 30;
    double from = 0.0;  // seconds from the first frame of the show
    double to = 0.0;
    bool music = true;
    enum class Clock { AsSet, Off, Fixed } clockShown = Clock::AsSet;
    ClockTime clock;  // with Clock::Fixed
    int quality = 75;

    long frameCount() const;
};

// False with one line in `problem` when the arguments do not make a request.
bool parseVideoRequest(int argc, char** argv, VideoRequest* request, std::string* problem);

}  // namespace vantor::tool
