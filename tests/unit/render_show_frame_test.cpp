// The running show's frame: the active world's lists taken afresh each frame, the director's fades, and
// the GL asset service that loads the show's data.
#include <gtest/gtest.h>

#include <string>

#include "assets/GlAssetService.h"
#include "render/ShowFrame.h"
#include "show/ShowSequence.h"
#include "unit/HeadlessScreen.h"
#include "unit/TestArchive.h"

namespace vantor {
namespace {

// Draw appends the mark to a string that several recorders share, so the string keeps the order in
// which objects were drawn, across frames as well as within one. The string is held by reference
// and has to outlive the recorder.
class Recorder : public SceneObject {
public:
    Recorder(char mark, std::string& drawn) : mark_(mark), drawn_(drawn) {}
    void Draw(const Camera&) override { drawn_ += mark_; }
    void Update(double) override {}

private:
    char mark_;
    std::string& drawn_;
};

// Reports a constant 0 and ignores ticks, so nothing composed in these tests depends on how fast
// the machine runs.
class FixedFrameRate : public FrameRateWindow {
public:
    void tick() override {}
    void countFrame() override {}
    int32_t framesPerSecond() const override { return 0; }
};

class ShowFrameTest : public testing::HeadlessTest {
protected:
    void SetUp() override { open(testing::Screen{64, 64}); }

    FixedFrameRate frameRate_;
};

TEST_F(ShowFrameTest, AWorldChangeShowsInTheNextFrame) {
    ShowSequence sequence;
    std::string drawn;
    Recorder a('a', drawn), b('b', drawn), env('e', drawn), post('p', drawn), ship('s', drawn);
    Environment environment;
    environment.firstPass.Append(&env);
    environment.postPass.Append(&post);
    for (Recorder* object : {&a, &b}) {
        auto world = std::make_unique<World>();
        world->objects.Append(object);
        // Both worlds link to the same two environment lists, so 'e' and 'p' are expected in the
        // frame of either world, while 'a' and 'b' tell the worlds apart.
        world->firstPassLink = &environment.firstPass;
        world->postPassLink = &environment.postPass;
        sequence.worlds.push_back(std::move(world));
    }
    sequence.dynamicObjects.Append(&ship);
    sequence.director.spaceDustEnabled = false;

    // With no active world the frame must draw none of the recorders, not even the ship in the
    // dynamic list, so this call adds nothing to the string.
    sequence.director.activeWorld = nullptr;
    composeShowFrame(sequence, frameRate_);
    sequence.director.activeWorld = sequence.worlds[0].get();
    composeShowFrame(sequence, frameRate_);
    sequence.director.activeWorld = sequence.worlds[1].get();
    composeShowFrame(sequence, frameRate_);
    // The second call gives "easp" and the third "ebsp": first pass, the world's own objects,
    // dynamic objects, then post pass. A list kept from the previous frame would repeat 'a' where
    // 'b' is due.
    EXPECT_EQ(drawn, "easp" "ebsp");
}

TEST_F(ShowFrameTest, TheDirectorsFadesCoverTheView) {
    ShowSequence sequence;
    auto world = std::make_unique<World>();
    sequence.worlds.push_back(std::move(world));
    sequence.director.activeWorld = sequence.worlds[0].get();
    sequence.director.spaceDustEnabled = false;
    sequence.director.fadeFromWhite = {0.0f, 5.0f};
    sequence.director.sceneTime = 0.0;  // fully white
    // The world is empty, space dust is off and the clear colour is black, which leaves the fade
    // as the source of a bright centre pixel.
    glClearColor(0, 0, 0, 0);
    composeShowFrame(sequence, frameRate_);
    EXPECT_TRUE(testing::isBright(testing::pixelAt(*context_, 32, 32)));
}

TEST_F(ShowFrameTest, GlAssetServiceMakesTexturesAndListsOrSaysWhatIsWrong) {
    std::vector<unsigned char> cube(924, 0);
    cube[0] = 8;
    cube[4] = 12;
    cube[8] = 12;
    testing::ArchiveOverride archive({{"textures\\a.jpg", false, testing::encodeJpeg(16, 16, 9, 9, 9)},
                                      {"meshes\\env.dat", false, cube},
                                      {"meshes\\bad.dat", false, {1, 2, 3}}});
    GlAssetService assets(settings.MultiTexture);
    struct Case {
        TextureKind kind;
        const char* path;
        bool made;
    };
    const Case textures[] = {
        {TextureKind::Plain, "textures\\a.jpg", true},   {TextureKind::Detail, "textures\\a.jpg", true},
        {TextureKind::Lens, "textures\\a.jpg", true},    {TextureKind::Plain, "textures\\gone.jpg", false},
        {TextureKind::Lens, "textures\\gone.jpg", false},
    };
    for (const Case& c : textures) {
        SCOPED_TRACE(c.path);
        const AssetResult result = assets.loadTexture(c.kind, c.path);
        // glIsTexture is false for a name that was generated but never bound, so this checks for a
        // real texture object as well as a non-zero name.
        EXPECT_EQ(result.name != 0 && glIsTexture(result.name), c.made);
        EXPECT_EQ(result.fault == nullptr, c.made);
    }
    const AssetResult good = assets.loadGeometry("meshes\\env.dat");
    EXPECT_TRUE(glIsList(good.name));
    EXPECT_EQ(good.fault, nullptr);
    // One file is three bytes long and the other is absent from the archive. Unlike a failed
    // texture, failed geometry still yields a valid list name beside its fault.
    for (const char* path : {"meshes\\bad.dat", "meshes\\gone.dat"}) {
        const AssetResult bad = assets.loadGeometry(path);
        EXPECT_TRUE(glIsList(bad.name)) << path;  // an empty list: the object draws nothing
        EXPECT_NE(bad.fault, nullptr) << path;
    }
}

}  // namespace
}  // namespace vantor
