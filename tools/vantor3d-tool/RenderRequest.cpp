/*
 * Turns the render command's arguments into a request and names the file for each of its moments.
 * The parser fills the request option by option and only afterwards checks that the options fit
 * together, so their order on the command line is free. On failure the problem text is set and the
 * request may be half filled, so it is not to be used.
 */
#include "RenderRequest.h"

#include "ToolDataSource.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vantor::tool {

bool parseRenderRequest(int argc, char** argv, RenderRequest* request, std::string* problem) {
    bool timeGiven = false;
    OptionWalk walk("render", argc, argv, request, problem);
    while (walk.next()) {
        const char* a = walk.option();
        if (strcmp(a, "--at") == 0) {
            double seconds = 0.0;
            if (!parseSeconds(walk.value(), &seconds)) return walk.fail("needs seconds (0 to 86400)");
            // Further numbers after one --at are more moments.
            do {
                // The first number is parsed before the loop, and each pass stores one and then
                // tries the next argument. "--at 1 2.5 -o a.png" stores 1 and 2.5, and the walk
                // goes on at -o.
                request->moments.push_back(seconds);
                walk.takeValue();
            } while (parseSeconds(walk.value(), &seconds));
        } else if (strcmp(a, "--size") == 0) {
            if (!parseFrameSize(walk.value(), 16, 16, 8192, 8192, &request->width, &request->height))
                return walk.fail("needs WxH, 16 to 8192 each");
            walk.takeValue();
        } else if (strcmp(a, "--time") == 0) {
            if (!parseSeconds(walk.value(), &request->sceneTime)) return walk.fail("needs seconds (0 to 86400)");
            timeGiven = true;
            walk.takeValue();
        } else if (strcmp(a, "--clock") == 0) {
            if (!parseClockTime(walk.value(), &request->clock)) return walk.fail("needs HH:MM:SS");
            request->clockGiven = true;
            walk.takeValue();
        } else if (strcmp(a, "--no-multitexture") == 0) {
            request->withoutMultiTexture = true;
        } else if (strcmp(a, "--loading") == 0) {
            request->loadingScreen = true;
        } else if (strcmp(a, "--sequential-load") == 0) {
            request->sequentialLoad = true;
        } else if (strcmp(a, "--gl-mipmaps") == 0) {
            // Mipmaps made by GL bring sequential loading with them, so this option sets both.
            request->sequentialLoad = request->glMipmaps = true;
        } else if (strcmp(a, "--unshared") == 0) {
            request->unshared = true;
        } else if (strcmp(a, "--warm-up") == 0) {
            request->warmUp = true;
        } else if (strcmp(a, "--every-frame") == 0) {
            request->everyFrame = true;
        } else if (strcmp(a, "--depth-reads") == 0) {
            if (!parseSeconds(walk.value(), &request->depthReadSeconds)) return walk.fail("needs seconds (0 to 86400)");
            walk.takeValue();
        } else {
            return walk.failUnknown();
        }
    }
    // The walk also ends when it has failed itself, so this must come before the checks that read
    // the request.
    if (walk.failed()) return false;
    // Giving one of the three is enough to mean a single scene, and the next test then demands all
    // of them. The time needs its own flag, since a sceneTime of 0 is a valid choice.
    const bool oneScene = request->world != nullptr || request->scene != nullptr || timeGiven;
    if (oneScene && (request->world == nullptr || request->scene == nullptr || !timeGiven)) {
        *problem = "render: --world, --scene and --time go together";
        return false;
    }
    // Equal sides mean that both ways of choosing a picture were given, or neither.
    if (oneScene == !request->moments.empty()) {
        *problem = "render: give either --at SECONDS... or --world NAME --scene FILE --time T";
        return false;
    }
    if (request->output == nullptr) {
        *problem = "render: -o OUT.png is missing";
        return false;
    }
    return true;
}

// A single moment, or none, keeps the output name as given. With several, the seconds go in before
// the extension: "out/a.png" at 2.5 becomes "out/a-2.5.png".
std::string momentOutputPath(const RenderRequest& request, size_t index) {
    const std::string out = request.output;
    if (request.moments.size() <= 1) return out;
    char seconds[32];
    snprintf(seconds, sizeof seconds, "-%g", request.moments[index]);
    const size_t slash = out.find_last_of('/');
    const size_t dot = out.find_last_of('.');
    // A dot before the last slash belongs to a folder, not to an extension, so "run.1/still"
    // becomes "run.1/still-2.5".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return out + seconds;
    return out.substr(0, dot) + seconds + out.substr(dot);
}

}  // namespace vantor::tool
