#pragma once
// The show's flares each read one depth value a frame with glReadPixels, which waits for the rasteriser
// to finish everything drawn so far. This bench defines glReadPixels itself, in front of the GL's: each
// call is counted and timed, then handed on.
namespace bench {

struct DepthReads {
    long calls = 0;
    double seconds = 0.0;
};

DepthReads depthReads();
void clearDepthReads();

// While set, a one-pixel depth read is answered with the far plane (1.0) at once, without asking the
// GL: the frames as they would run without the waits (every unhidden source then counts as visible).
void answerDepthReadsWithoutWaiting(bool on);

}  // namespace bench
