#include "render/ShowWarmUp.h"

#include "platform/OpenGl.h"

#include "assets/GlExtensions.h"
#include "math/Random.h"
#include "render/FrameComposer.h"
#include "render/FrameRateWindow.h"

namespace vantor {
namespace {

// The texture units the objects draw with: the second one only with multitexture.
int textureUnits() { return glExtensions.activeTexture != nullptr ? 2 : 1; }

void selectTextureUnit(int unit) {
    if (glExtensions.activeTexture != nullptr) glExtensions.activeTexture(GL_TEXTURE0_ARB + unit);
}

// The matrix stacks the objects change: attribute stacks do not hold matrices.
void pushMatrices() {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_TEXTURE);
    for (int unit = 0; unit < textureUnits(); ++unit) {
        selectTextureUnit(unit);
        glPushMatrix();
    }
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
}

void popMatrices() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_TEXTURE);
    for (int unit = 0; unit < textureUnits(); ++unit) {
        selectTextureUnit(unit);
        glPopMatrix();
    }
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

}  // namespace

void warmUpShowDrawing(ShowSequence& sequence) {
    const uint32_t random = randomState();
    // Restored last, so the matrix mode and the active texture unit come back with them.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    pushMatrices();

    SteppedFrameRate frameRate(1.0 / 60.0);
    FrameSources sources;
    sources.dynamicObjects = &sequence.dynamicObjects;
    sources.camera = &sequence.director;
    sources.spaceDust = &sequence.spaceDust;
    sources.spaceDustEnabled = true;
    sources.fades[0] = FadeLayer{0.0f, 0.5f};
    sources.fadeCount = 1;
    sources.drawing = FrameDrawing::WarmUp;
    for (const auto& world : sequence.worlds) {
        if (!world->playable()) continue;
        sources.firstPass = &world->firstPass();
        sources.worldObjects = &world->objects;
        sources.postPass = &world->postPass();
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
        composeFrame(sources, frameRate);
    }
    // The rasteriser's queued work done here, not in the first frame.
    glFinish();

    popMatrices();
    glPopClientAttrib();
    glPopAttrib();
    seedRandom(random);
}

}  // namespace vantor
