/*
 * Gathers pointers to the show's state into one FrameSources and hands it to the composer. With no
 * active world the three world lists keep their defaults, while dynamic objects, dust and fades
 * are still passed.
 */
#include "render/ShowFrame.h"

#include "render/FrameComposer.h"

namespace vantor {

void composeShowFrame(ShowSequence& sequence, FrameRateWindow& frameRate, const ClockTime* clockTime,
                      const AuthorLines* authorLines, FrameDrawing drawing) {
    SceneDirector& director = sequence.director;
    FrameSources sources;
    if (director.activeWorld != nullptr) {
        // Copied every frame, so a change of world shows in the first frame after it.
        sequence.refreshCurrentLists();
        sources.firstPass = &sequence.currentFirstPass;
        sources.worldObjects = &sequence.currentWorldObjects;
        sources.postPass = &sequence.currentPostPass;
    }
    sources.dynamicObjects = &sequence.dynamicObjects;
    // The director is itself the camera, so no copy is made.
    sources.camera = &director;
    sources.spaceDust = &sequence.spaceDust;
    sources.spaceDustEnabled = director.spaceDustEnabled;
    // Fills the array and returns how many of its entries count.
    sources.fadeCount = director.activeFades(sources.fades);
    sources.clockTime = clockTime;
    sources.authorLines = authorLines;
    sources.drawing = drawing;
    composeFrame(sources, frameRate);
}

}  // namespace vantor
