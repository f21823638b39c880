// What the objects leave for each other: the standing GL state of the object passes after every type,
// textures inherited by objects without their own, and attachments that follow their parent.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/GlExtensions.h"
#include "math/Random.h"
#include "objects/Billboard.h"
#include "objects/Flame.h"
#include "objects/Flare.h"
#include "objects/MeshInstance.h"
#include "objects/ParticleSystem.h"
#include "unit/ObjectDrawBench.h"

namespace vantor {
namespace {

using testing::Screen;

// Snapshot of the fixed-function state that a StateProbe takes in mid-frame and expectSameState
// compares. Slot i of enabled belongs to kSwitches[i] and kSwitchNames[i], so a new switch means
// extending all three arrays and the loops that count to 12.
struct GlState {
    GLboolean enabled[12];
    GLint blendSource, blendDestination, matrixMode, modelViewDepth, projectionDepth, textureDepth;
    GLint activeUnit;
    GLboolean depthMask, unit1Texture, unit1GenS, unit1GenT;
    GLfloat modelView[16], projection[16], textureMatrix[16];
};

const GLenum kSwitches[12] = {GL_DEPTH_TEST, GL_LIGHTING, GL_LIGHT0,       GL_LIGHT1,         GL_ALPHA_TEST,     GL_BLEND,
                              GL_TEXTURE_2D, GL_CULL_FACE, GL_FOG,         GL_COLOR_MATERIAL, GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T};
const char* const kSwitchNames[12] = {"depth test", "lighting",       "light 0", "light 1",        "alpha test",       "blend",
                                      "texture 2D", "cull face",      "fog",     "colour material", "texture gen s", "texture gen t"};

// Needs a current GL context. The texture switches and the texture matrix belong to a texture
// unit, so the plain queries describe whichever unit is active on entry; unit 1 is then looked at
// separately.
GlState readState() {
    GlState s{};
    for (int i = 0; i < 12; ++i) s.enabled[i] = glIsEnabled(kSwitches[i]);
    glGetIntegerv(GL_BLEND_SRC, &s.blendSource);
    glGetIntegerv(GL_BLEND_DST, &s.blendDestination);
    glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.modelViewDepth);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &s.projectionDepth);
    glGetIntegerv(GL_TEXTURE_STACK_DEPTH, &s.textureDepth);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &s.depthMask);
    glGetFloatv(GL_MODELVIEW_MATRIX, s.modelView);
    glGetFloatv(GL_PROJECTION_MATRIX, s.projection);
    glGetFloatv(GL_TEXTURE_MATRIX, s.textureMatrix);
    glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &s.activeUnit);
    // Without the entry point the unit 1 fields keep the false they got from the
    // value-initialisation, so two such snapshots still agree on them.
    if (glExtensions.activeTexture != nullptr) {
        glExtensions.activeTexture(GL_TEXTURE1_ARB);
        s.unit1Texture = glIsEnabled(GL_TEXTURE_2D);
        s.unit1GenS = glIsEnabled(GL_TEXTURE_GEN_S);
        s.unit1GenT = glIsEnabled(GL_TEXTURE_GEN_T);
        // Puts back the unit found on entry, since a probe that left unit 1 selected would itself
        // disturb the objects drawn after it. The queried value is already the GL_TEXTUREn_ARB
        // enum, not an index, so a cast is enough.
        glExtensions.activeTexture(static_cast<GLenum>(s.activeUnit));
    }
    return s;
}

// Records the state it finds when drawn.
class StateProbe : public SceneObject {
public:
    // Each frame overwrites the last reading, so after several frames only the final one is left
    // to compare.
    void Draw(const Camera&) override { seen = readState(); }
    void Update(double) override {}
    GlState seen{};
};

// Switches, blend factors, stack depths and units must match exactly, while matrices get a small
// tolerance for rounding. The bound texture is deliberately not part of the comparison: objects
// without their own texture inherit it.
void expectSameState(const GlState& before, const GlState& after) {
    for (int i = 0; i < 12; ++i) EXPECT_EQ(after.enabled[i], before.enabled[i]) << kSwitchNames[i];
    EXPECT_EQ(after.blendSource, before.blendSource);
    EXPECT_EQ(after.blendDestination, before.blendDestination);
    EXPECT_EQ(after.matrixMode, before.matrixMode);
    EXPECT_EQ(after.modelViewDepth, before.modelViewDepth);
    EXPECT_EQ(after.projectionDepth, before.projectionDepth);
    EXPECT_EQ(after.textureDepth, before.textureDepth);
    EXPECT_EQ(after.depthMask, before.depthMask);
    EXPECT_EQ(after.activeUnit, before.activeUnit);
    EXPECT_EQ(after.unit1Texture, before.unit1Texture);
    EXPECT_EQ(after.unit1GenS, before.unit1GenS);
    EXPECT_EQ(after.unit1GenT, before.unit1GenT);
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(after.modelView[i], before.modelView[i], 1e-4) << "modelview " << i;
        EXPECT_NEAR(after.projection[i], before.projection[i], 1e-4) << "projection " << i;
        EXPECT_NEAR(after.textureMatrix[i], before.textureMatrix[i], 1e-6) << "texture matrix " << i;
    }
}

class ObjectDrawStateTest : public testing::ObjectDrawTest {};

// Compares every later probe with probes[0], which is drawn ahead of all objects. Sixteen loaded
// objects and the dust give 18 probes; probe i follows object i - 1, so "after object 16" in a
// failure means the dust.
TEST_F(ObjectDrawStateTest, EveryKindLeavesTheStandingStateOfThePasses) {
    for (bool multiTexture : {true, false}) {
        SCOPED_TRACE(multiTexture ? "multitexture" : "single texture unit");
        Screen screen{200, 150};
        screen.withoutMultiTexture = !multiTexture;
        open(screen);
        // Loaded into a registry of its own so that the objects can be appended to world_ one at a
        // time with a probe between them.
        ObjectRegistry loaded;
        load("every_kind.txt", loaded);
        // A file that loaded only in part would otherwise let the test pass with some kinds never
        // drawn.
        ASSERT_EQ(loaded.size(), 16u);
        ParticleSystem dust;
        dust.mode = ParticleSystem::kDust;
        dust.size = 0.3f;
        dust.setCount(20);
        // A probe before everything, then one after each object.
        std::vector<std::unique_ptr<StateProbe>> probes;
        // The registry is handed raw pointers, so each probe lives in its own heap allocation:
        // growth of the vector moves the unique_ptrs but not the probes.
        probes.push_back(std::make_unique<StateProbe>());
        world_.Append(probes.back().get());
        for (SceneObject* object : loaded) {
            world_.Append(object);
            probes.push_back(std::make_unique<StateProbe>());
            world_.Append(probes.back().get());
        }
        world_.Append(&dust);
        probes.push_back(std::make_unique<StateProbe>());
        world_.Append(probes.back().get());
        camera_.fogEnabled = true;
        // Draws at 0, 0.5 and 1 second of stepped time; the probes end up holding the third frame.
        for (int frame = 0; frame < 3; ++frame) {
            drawFrame();
            step(0.5);
        }
        for (size_t i = 1; i < probes.size(); ++i) {
            SCOPED_TRACE("after object " + std::to_string(i - 1));
            expectSameState(probes[0]->seen, probes[i]->seen);
        }
    }
}

// A red marker is bound before the frame, and green must show at the point. Red there would mean
// the object took the marker instead of the texture bound by the object before it.
TEST_F(ObjectDrawStateTest, ObjectsWithoutATextureShowTheOneBoundBeforeThem) {
    struct Case {
        const char* file;
        Vec3 point;
    };
    const Case cases[] = {
        {"inherit_sphere.txt", {0, 0, -20}},
        {"inherit_mesh.txt", {0, 0, -20}},  // its "\tprev" skips the hidden instance before it
        {"inherit_flame.txt", {0, 0, -20}},  // the size-0 billboard binds the flame's texture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        open(Screen{200, 150});
        load(c.file, world_);
        // Not every case file need have an object of this name, hence the null test.
        if (SceneObject* hidden = world_.Find("hidden")) hidden->active = false;
        // Scenes hide every dynamic object; a billboard without a parent is drawn all the same.
        for (SceneObject* object : world_)
            if (dynamic_cast<Billboard*>(object) != nullptr) object->active = false;
        bindMarkerTexture(255, 0, 0);
        drawFrame();
        const testing::Rgba seen = atPoint(c.point);
        // The colour must be clearly green, not merely bright: at a green of 90, red and blue must
        // both stay below 30.
        EXPECT_GT(seen.g, 60);
        EXPECT_LT(seen.r, seen.g / 3);
        EXPECT_LT(seen.b, seen.g / 3);
    }
}

TEST_F(ObjectDrawStateTest, AttachmentsRideOnTheirParentAndHideWithIt) {
    struct Case {
        const char* file;
        Vec3 point;  // where the attachment shows with its parent at (0, 0, -50), look +z, right +x
    };
    // With right +x and look +z, right x look is -y and look x right is +y. A positive y offset
    // therefore lands below the parent for billboards and flares, but above it for flames.
    const Case cases[] = {
        // Billboards and flares: offset x along right, y along right x look, z along look.
        {"ride_billboard.txt", {3, -4, -50}},
        {"ride_flare.txt", {3, -4, -50}},
        // A flame's nozzle: x along right, y along look x right.
        {"ride_flame.txt", {3, 4, -50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        for (bool shown : {true, false}) {
            SCOPED_TRACE(shown ? "parent shown" : "parent hidden");
            open(Screen{200, 150});
            load(c.file, world_);
            world_.Find("ship")->active = shown;
            // The marker is nearly black: its channels sum to 27, well short of the 120 asked of a
            // visible attachment. Its handle also shows afterwards whether drawing bound anything
            // else.
            const GLuint before = bindMarkerTexture(9, 9, 9);
            drawFrame();
            const testing::Rgba seen = atPoint(c.point);
            // Relies on the order in the case files: the parent comes first and the attachment
            // second.
            SceneObject* attachment = world_[1];
            if (shown) {
                EXPECT_GT(seen.r + seen.g + seen.b, 120);
                EXPECT_EQ(boundTexture(), attachment->texture);
            } else {
                EXPECT_TRUE(testing::isBlack(seen));
                EXPECT_EQ(boundTexture(), before);  // binds nothing either
            }
            // Hiding the parent must also clear the flare's visibility flag, not just skip its
            // sprite.
            if (auto* flare = dynamic_cast<Flare*>(attachment)) {
                EXPECT_EQ(flare->sourceVisible, shown);
            }
        }
    }
}

// Uses the random generator as a witness: drawing a flame consumes random numbers for its
// opacities, so an unchanged generator state shows that each orphan was passed over before that
// point.
TEST_F(ObjectDrawStateTest, FlamesWithoutAUsableParentDrawNothing) {
    open(Screen{200, 150});
    // On a sphere, which has no look and right vectors; on a name not declared before; with no parent.
    load("flame_orphans.txt", world_);
    // Confirms that the orphans were loaded at all; had they been dropped, the unchanged random
    // state would prove nothing.
    ASSERT_EQ(world_.size(), 4u);
    // Read after loading, so that only numbers consumed by drawFrame can make a difference.
    const uint32_t before = randomState();
    drawFrame();
    EXPECT_EQ(randomState(), before);  // not one flickering opacity was drawn
}

}  // namespace
}  // namespace vantor
