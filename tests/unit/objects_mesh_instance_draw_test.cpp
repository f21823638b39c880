// Mesh instances drawn headless: the model frame from look and right, "orient" and "scale", the second
// texture layer with and without multitexturing, and fog inside the mesh only.
#include <gtest/gtest.h>

#include <string>

#include "unit/ObjectDrawBench.h"

namespace vantor {
namespace {

using testing::Screen;

class MeshDrawTest : public testing::ObjectDrawTest {
protected:
    // Only the instance of that name is shown.
    void showOnly(const char* name) {
        for (SceneObject* object : world_) object->active = strcmp(object->name, name) == 0;
    }
};

TEST_F(MeshDrawTest, TheModelFrameComesFromLookRightOrientAndScale) {
    open(Screen{200, 150});
    load("mesh_frames.txt", world_);  // a square one unit off the model's origin along model y
    struct Case {
        const char* name;
        Vec3 centre;  // where the square shows, the instance standing at (0, 0, -20) facing the camera
    };
    const Case cases[] = {
        {"plain", {3, 0, -20}},     // model y along the right vector, +x
        {"leftward", {-3, 0, -20}},  // "right V(-1 0 0)"
        {"upward", {0, 3, -20}},     // "right V(0 1 0)"
        {"scaled", {6, 0, -20}},     // "scale 2"
        {"turned", {0, 3, -20}},     // "orient V(1 0 0) 90": model y onto model z, look x right = +y
    };
    const Vec3 places[] = {{3, 0, -20}, {-3, 0, -20}, {0, 3, -20}, {6, 0, -20}, {0, -3, -20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showOnly(c.name);
        drawFrame();
        for (const Vec3& p : places) {
            const bool here = p.x == c.centre.x && p.y == c.centre.y;
            const testing::Rgba seen = atPoint(p);
            EXPECT_EQ(!testing::isBlack(seen), here) << "at " << p.x << " " << p.y;
        }
    }
}

TEST_F(MeshDrawTest, TheSecondLayerNeedsMultitexturingAndMetalShines) {
    for (bool multiTexture : {true, false}) {
        SCOPED_TRACE(multiTexture ? "multitexture" : "single texture unit");
        Screen screen{200, 150};
        screen.withoutMultiTexture = !multiTexture;
        open(screen);
        load("mesh_materials.txt", world_);  // red base; the second layer grey where there is one
        auto seenWith = [&](const char* name) {
            showOnly(name);
            drawFrame();
            return at(100, 75);
        };
        const testing::Rgba base = seenWith("base");
        ASSERT_GT(base.r, 150);
        struct Case {
            const char* name;
            bool secondLayer;  // without multitexturing it then looks like the plain base
            int r, g;
        };
        // In this order: an instance without a second layer of its own would show the one before it.
        const Case cases[] = {
            {"metal", false, 255, 102},       // white specular light over the red
            {"chrome", true, base.r / 4, 0},  // the reflection modulates
            {"detail", true, base.r / 4, 0},  // so does a tiled detail texture
            {"lightmap", true, 255, 64},      // a light map is added
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const testing::Rgba seen = seenWith(c.name);
            const bool asBase = c.secondLayer && !multiTexture;
            EXPECT_NEAR(seen.r, asBase ? base.r : c.r, 6);
            EXPECT_NEAR(seen.g, asBase ? base.g : c.g, 6);
        }
    }
}

TEST_F(MeshDrawTest, FogReachesMeshesOnly) {
    open(Screen{200, 150});
    load("mesh_fog.txt", world_);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, 0.0f);
    glFogf(GL_FOG_END, 1.0f);  // everything past one unit is all fog
    const GLfloat blue[] = {0, 0, 1, 1};
    glFogfv(GL_FOG_COLOR, blue);
    camera_.fogEnabled = true;
    drawFrame();
    const testing::Rgba mesh = atPoint({0, 0, -20});
    EXPECT_LT(mesh.r, 10);
    EXPECT_GT(mesh.b, 200);
    EXPECT_TRUE(testing::isBright(atPoint({-5, 0, -20})));  // the billboard after it
    EXPECT_FALSE(glIsEnabled(GL_FOG));

    camera_.fogEnabled = false;
    drawFrame();
    EXPECT_GT(atPoint({0, 0, -20}).r, 150);
}

}  // namespace
}  // namespace vantor
