#include "render/ShowWarmUp.h"

#include "platform/OpenGl.h"

#include <vector>

#include "assets/GlExtensions.h"
#include "math/Random.h"
#include "render/FrameComposer.h"
#include "render/FrameRateWindow.h"
#include "scene/SceneObject.h"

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
    // The objects draw with the first unit active, as the show leaves it between them.
    selectTextureUnit(0);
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

// Objects leave state that later ones draw with (a metal mesh's shininess stays for every lit object
// after it; a flare faded in switches lighting back on), so each world is drawn in several rounds, each
// reaching it in another state.
struct WarmUpRound {
    bool fromLoadingState;  // GL as loading left it, as for the show's first world
    bool flaresLit;         // flares drawn as if faded in
    GLint fogMode;          // meshes drawn in this fog; 0 for none
};
constexpr WarmUpRound kRounds[] = {
    {true, false, 0},
    {false, true, 0},
    {false, false, 0},
    {false, false, GL_EXP},
    {false, false, GL_LINEAR},
};

// Shows every object of the catalogues and of the dynamic list for the warm-up, since a scene may show
// any of them, and hides again what was hidden.
class ShownForWarmUp {
public:
    explicit ShownForWarmUp(ShowSequence& sequence) {
        for (const auto& environment : sequence.environments) {
            show(environment->firstPass);
            show(environment->postPass);
        }
        for (const auto& world : sequence.worlds) show(world->objects);
        show(sequence.dynamicObjects);
    }
    ~ShownForWarmUp() {
        for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->active = wasActive_[i];
    }
    ShownForWarmUp(const ShownForWarmUp&) = delete;
    ShownForWarmUp& operator=(const ShownForWarmUp&) = delete;

private:
    void show(const ObjectRegistry& list) {
        for (SceneObject* object : list) {
            objects_.push_back(object);
            wasActive_.push_back(object->active);
            object->active = true;
        }
    }
    std::vector<SceneObject*> objects_;
    std::vector<bool> wasActive_;
};

}  // namespace

void warmUpShowDrawing(ShowSequence& sequence) {
    const uint32_t random = randomState();
    // Restored last, so the matrix mode and the active texture unit come back with them.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    pushMatrices();

    SteppedFrameRate frameRate(1.0 / 60.0);
    Camera camera = sequence.director;
    FrameSources sources;
    sources.dynamicObjects = &sequence.dynamicObjects;
    sources.camera = &camera;
    sources.spaceDust = &sequence.spaceDust;
    sources.spaceDustEnabled = true;
    sources.fades[0] = FadeLayer{0.0f, 0.5f};
    sources.fadeCount = 1;
    sources.drawing = FrameDrawing::WarmUp;
    const ShownForWarmUp shown(sequence);
    for (const WarmUpRound& round : kRounds) {
        camera.fogEnabled = round.fogMode != 0;
        if (camera.fogEnabled) glFogi(GL_FOG_MODE, round.fogMode);
        sources.warmUpFlaresLit = round.flaresLit;
        for (const auto& world : sequence.worlds) {
            if (!world->playable()) continue;
            sources.firstPass = &world->firstPass();
            sources.worldObjects = &world->objects;
            sources.postPass = &world->postPass();
            if (round.fromLoadingState) glPushAttrib(GL_ALL_ATTRIB_BITS);
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, 1, 1);
            composeFrame(sources, frameRate);
            if (round.fromLoadingState) glPopAttrib();
        }
    }
    // The rasteriser's queued work done here, not in the first frame.
    glFinish();

    popMatrices();
    glPopClientAttrib();
    glPopAttrib();
    seedRandom(random);
}

}  // namespace vantor
