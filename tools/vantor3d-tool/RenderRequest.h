#pragma once
// The arguments of `render`: which moments of the show to draw, at what size, into which files.
#include <cstdint>
#include <string>
#include <vector>

#include "ToolShow.h"
#include "render/ClockOverlay.h"
#include "show/ShowFastForward.h"

namespace vantor::tool {

struct RenderRequest : ShowChoice {
    int width = 1280;
    int height = 720;
    std::vector<double> moments;  // --at: seconds from the first frame, in the order given
    double sceneTime = 0.0;  // --time: with --world and --scene, the scene time of the still
    bool withoutMultiTexture = false;
    bool loadingScreen = false;
    // How the textures load, to compare the loads' frames: --sequential-load decodes each picture on the
    // main thread as its line comes and mipmaps it with gluBuild2DMipmaps; --gl-mipmaps does the same
    // but lets the GL make the levels.
    bool sequentialLoad = false;
    bool glMipmaps = false;
    // --unshared: a texture object or display list of its own for every line, none shared.
    bool unshared = false;
    // --every-frame: every frame before a moment drawn whole, as the saver draws them; otherwise they are
    // stepped without drawing but for the flares' depth reads in the last --depth-reads seconds.
    bool everyFrame = false;
    double depthReadSeconds = kDepthReadSeconds;
    bool clockGiven = false;  // --clock HH:MM:SS: the time the clock shows, for stills that repeat
    ClockTime clock;
};

// False with one line in `problem` when the arguments do not make a request.
bool parseRenderRequest(int argc, char** argv, RenderRequest* request, std::string* problem);

// The file of the i-th moment: OUT itself for a single moment, else OUT with "-<seconds>" before its
// extension ("frame.png", 2.5 -> "frame-2.5.png").
std::string momentOutputPath(const RenderRequest& request, size_t index);

}  // namespace vantor::tool
