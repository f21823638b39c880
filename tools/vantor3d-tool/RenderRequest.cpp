#include "RenderRequest.h"

#include "ToolDataSource.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vantor::tool {
namespace {

bool parseSeconds(const char* text, double* value) {
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    errno = 0;
    const double v = strtod(text, &end);
    if (*end != '\0' || errno != 0 || !std::isfinite(v) || v < 0.0 || v > 86400.0) return false;
    *value = v;
    return true;
}

bool parseSize(const char* text, int* width, int* height) {
    if (text == nullptr) return false;
    int w = 0, h = 0;
    char tail = 0;
    if (sscanf(text, "%dx%d%c", &w, &h, &tail) != 2) return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    *width = w;
    *height = h;
    return true;
}

}  // namespace

bool parseRenderRequest(int argc, char** argv, RenderRequest* request, std::string* problem) {
    bool timeGiven = false;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        auto fail = [&](const char* what) {
            *problem = std::string("render: ") + a + ": " + what;
            return false;
        };
        if (strcmp(a, "--at") == 0) {
            double seconds = 0.0;
            if (!parseSeconds(value, &seconds)) return fail("needs seconds (0 to 86400)");
            request->moments.push_back(seconds);
            ++i;
            // Further numbers after one --at are more moments.
            while (i + 1 < argc && parseSeconds(argv[i + 1], &seconds)) {
                request->moments.push_back(seconds);
                ++i;
            }
        } else if (strcmp(a, "--size") == 0) {
            if (!parseSize(value, &request->width, &request->height)) return fail("needs WxH, 16 to 8192 each");
            ++i;
        } else if (strcmp(a, "--seed") == 0) {
            if (!parseSeed(value, &request->seed)) return fail("needs a number from 0 to 4294967295");
            request->seedGiven = true;
            ++i;
        } else if (strcmp(a, "--world") == 0 || strcmp(a, "--scene") == 0) {
            if (value == nullptr || *value == '\0') return fail("needs a name");
            (a[2] == 'w' ? request->world : request->scene) = value;
            ++i;
        } else if (strcmp(a, "--dir") == 0) {
            if (value == nullptr || *value == '\0') return fail("needs a folder");
            request->folder = value;
            ++i;
        } else if (strcmp(a, "--time") == 0) {
            if (!parseSeconds(value, &request->sceneTime)) return fail("needs seconds (0 to 86400)");
            timeGiven = true;
            ++i;
        } else if (strcmp(a, "-o") == 0) {
            if (value == nullptr || *value == '\0') return fail("needs a file name");
            request->output = value;
            ++i;
        } else if (strcmp(a, "--clock") == 0) {
            ClockTime& t = request->clock;
            char tail = 0;
            if (value == nullptr || sscanf(value, "%d:%d:%d%c", &t.hour, &t.minute, &t.second, &tail) != 3 || t.hour < 0 ||
                t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
                return fail("needs HH:MM:SS");
            request->clockGiven = true;
            ++i;
        } else if (strcmp(a, "--no-multitexture") == 0) {
            request->withoutMultiTexture = true;
        } else if (strcmp(a, "--loading") == 0) {
            request->loadingScreen = true;
        } else if (strcmp(a, "--sequential-load") == 0) {
            request->sequentialLoad = true;
        } else if (strcmp(a, "--gl-mipmaps") == 0) {
            request->sequentialLoad = request->glMipmaps = true;
        } else if (strcmp(a, "--unshared") == 0) {
            request->unshared = true;
        } else if (strcmp(a, "--every-frame") == 0) {
            request->everyFrame = true;
        } else if (strcmp(a, "--depth-reads") == 0) {
            if (!parseSeconds(value, &request->depthReadSeconds)) return fail("needs seconds (0 to 86400)");
            ++i;
        } else {
            *problem = std::string("render: unknown argument '") + a + "'";
            return false;
        }
    }
    const bool oneScene = request->world != nullptr || request->scene != nullptr || timeGiven;
    if (oneScene && (request->world == nullptr || request->scene == nullptr || !timeGiven)) {
        *problem = "render: --world, --scene and --time go together";
        return false;
    }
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

std::string momentOutputPath(const RenderRequest& request, size_t index) {
    const std::string out = request.output;
    if (request.moments.size() <= 1) return out;
    char seconds[32];
    snprintf(seconds, sizeof seconds, "-%g", request.moments[index]);
    const size_t slash = out.find_last_of('/');
    const size_t dot = out.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return out + seconds;
    return out.substr(0, dot) + seconds + out.substr(dot);
}

}  // namespace vantor::tool
