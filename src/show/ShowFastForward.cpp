/*
 * Steps the show frame by frame up to a target, telling the caller for each earlier frame whether
 * to skip it or draw its depth reads, then asks the objects whether the result is exact.
 */
#include "show/ShowFastForward.h"

namespace vantor {
namespace {

bool allKnown(const ObjectRegistry& list) {
    for (const SceneObject* object : list)
        if (!object->nextDrawExact()) return false;
    return true;
}

}  // namespace

bool stepToFrame(ShowSequence& sequence, long first, long target, double step, long depthReadFrames,
                 FramesOnTheWay& frames) {
    for (long frame = first; frame < target; ++frame) {
        sequence.stepFrame(frameDelta(frame, step));
        // With first 0, target 300 and depthReadFrames 240, frames 0 to 59 are skipped and 60 to
        // 299 draw.
        if (target - frame <= depthReadFrames)
            frames.drawDepthReads();
        else
            frames.skipFrame();
    }
    // A first past target steps nothing; only the check runs.
    if (first <= target) sequence.stepFrame(frameDelta(target, step));
    return nextDrawExact(sequence);
}

bool nextDrawExact(const ShowSequence& sequence) {
    const World* world = sequence.director.activeWorld;
    if (world != nullptr && !(allKnown(world->firstPass()) && allKnown(world->objects) && allKnown(world->postPass())))
        return false;
    return allKnown(sequence.dynamicObjects);
}

}  // namespace vantor
