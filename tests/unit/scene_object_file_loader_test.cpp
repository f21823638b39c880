// The object-file grammar: blocks, names, geometry slots, parents, material and lens lines, and the
// faults reported for damaged files.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "objects/Billboard.h"
#include "objects/Flame.h"
#include "objects/Flare.h"
#include "objects/MeshInstance.h"
#include "objects/ParticleSystem.h"
#include "objects/Sphere.h"
#include "settings/Settings.h"

namespace vantor {
namespace {

using test::LoaderBench;

// Casts a loaded object to the type its block should have made. A mismatch is recorded as a test
// failure and gives null; EXPECT does not stop the test, so index and type must match the block
// order in the text.
template <class T>
T* as(SceneObject* object) {
    T* typed = dynamic_cast<T*>(object);
    EXPECT_NE(typed, nullptr);
    return typed;
}

// The objects field is the expected length of the list, and notifications is the expected number
// of progress calls. The two differ because a geometry line notifies without adding an object.
struct GrammarCase {
    const char* label;
    const char* text;
    size_t objects;
    int notifications;
};

TEST(ObjectFileGrammar, BlocksAndNotifications) {
    // A type keyword counts at the start of a line and outside a block: "//billboard" opens
    // nothing and its body is passed over, "meshes and more" opens a mesh, and "sphere" inside the
    // flame block does not start a second object.
    const GrammarCase cases[] = {
        {"only ENDWORLD", "ENDWORLD", 0, 0},
        {"disabled block", "//billboard\r\nbegin\r\nsize 3\r\nend\r\nENDWORLD", 0, 0},
        {"one block", "billboard\r\nbegin\r\nsize 3\r\nend\r\nENDWORLD", 1, 1},
        {"type keyword as prefix", "meshes and more\r\nbegin\r\nend\r\nENDWORLD", 1, 1},
        {"geometry line", "geometry meshes\\ship.dat\r\nENDWORLD", 0, 1},
        {"headings and blanks", "Planets:\r\n\r\n// a note\r\nsphere\r\nbegin\r\nend\r\n\r\nps\r\nbegin\r\nline\r\ntime 4\r\nend\r\nENDWORLD",
         2, 2},
        {"type keyword inside a block", "flame\r\nbegin\r\nsphere\r\nparent x\r\nend\r\nENDWORLD", 1, 1},
        {"lines after ENDWORLD", "ENDWORLD\r\nsphere\r\nbegin\r\nend\r\n", 0, 0},
    };
    for (const GrammarCase& c : cases) {
        LoaderBench bench;
        EXPECT_TRUE(bench.load(c.text)) << c.label;
        EXPECT_EQ(bench.list.size(), c.objects) << c.label;
        EXPECT_EQ(bench.progress.count, c.notifications) << c.label;
    }
}

TEST(ObjectFileGrammar, LinesBeforeBeginAreSkipped) {
    LoaderBench bench;
    // The radius of 9 stands between the type line and "begin", so the sphere keeps its default of
    // 5, while the alpha inside the block is applied.
    bench.load("sphere\r\nradius 9\r\nbegin\r\nalpha 0.5\r\nend\r\nENDWORLD");
    Sphere* sphere = as<Sphere>(bench.list[0]);
    EXPECT_FLOAT_EQ(sphere->radius, 5.0f);
    EXPECT_FLOAT_EQ(sphere->alpha, 0.5f);
}

TEST(ObjectFileGrammar, NamesOnlyForSpheresAndMeshes) {
    LoaderBench bench;
    bench.load(
        "sphere\r\nbegin planet1\r\nend\r\n"
        "billboard\r\nbegin planet1\r\nend\r\n"
        "mesh\r\nbegin\r\nend\r\n"
        "mesh\r\nbegin averyverylongname\r\nend\r\nENDWORLD");
    ASSERT_EQ(bench.list.size(), 4u);
    EXPECT_STREQ(bench.list[0]->name, "planet1");
    EXPECT_STREQ(bench.list[1]->name, "");
    EXPECT_STREQ(bench.list[2]->name, "");
    EXPECT_STREQ(bench.list[3]->name, "averyverylongn");
    EXPECT_TRUE(bench.faults.has("longer than 14", 11)) << bench.faults.all();
    EXPECT_EQ(bench.list.Find("planet1"), bench.list[0]);
}

TEST(ObjectFileGrammar, FindTakesTheFirstOfEqualNames) {
    LoaderBench bench;
    // Duplicate names are both loaded; the lookup returns the earlier one. It is case-sensitive,
    // and a miss or an empty registry gives null.
    bench.load("mesh\r\nbegin ship\r\nend\r\nmesh\r\nbegin ship\r\nend\r\nENDWORLD");
    EXPECT_EQ(bench.list.Find("ship"), bench.list[0]);
    EXPECT_EQ(bench.list.Find("Ship"), nullptr);
    EXPECT_EQ(ObjectRegistry().Find("ship"), nullptr);
}

TEST(ObjectFileGrammar, GeometrySlots) {
    LoaderBench bench;
    bench.data.add("meshes\\other.dat", test::oneTriangleMesh());
    // List order after both loads: meshes a, b and c at 0 to 2, the four spheres at 3 to 6, and
    // mesh d from the second file at 7, because a load appends to the list. A geometry line sets
    // the mesh for the blocks that follow it, so a and b share one list and c has another.
    bench.load(
        "geometry meshes\\ship.dat\r\nmesh\r\nbegin a\r\nend\r\nmesh\r\nbegin b\r\nend\r\n"
        "geometry meshes\\other.dat\r\nmesh\r\nbegin c\r\nend\r\n"
        "sphere\r\nbegin\r\nend\r\nsphere\r\nbegin\r\nenv\r\nend\r\nsphere\r\nbegin\r\nenv\r\ngeo\r\nend\r\n"
        "sphere\r\nbegin\r\ngeo\r\nenv\r\nend\r\nENDWORLD",
        "first.txt");
    bench.load("mesh\r\nbegin d\r\nend\r\nENDWORLD", "second.txt");
    auto list = [&](int i) { return as<MeshInstance>(bench.list[i])->geometryList; };
    EXPECT_NE(list(0), 0u);
    EXPECT_EQ(list(0), list(1));
    EXPECT_NE(list(2), list(1));
    EXPECT_EQ(as<MeshInstance>(bench.list[7])->geometryList, list(2)) << "a later file keeps the current geometry";
    // These slots are read after the second load, so the sphere list here comes from that file's
    // own reload and differs from the one the first file's spheres hold.
    GeometrySlots slots = bench.loader.geometry();
    // The plain sphere's list is the reference for the next three. When both "env" and "geo"
    // appear in a block, the later line decides which shared mesh is drawn.
    unsigned plain = as<Sphere>(bench.list[3])->geometryList;
    EXPECT_NE(plain, list(2));
    EXPECT_NE(as<Sphere>(bench.list[4])->geometryList, plain);
    EXPECT_EQ(as<Sphere>(bench.list[5])->geometryList, plain) << "env then geo draws the sphere mesh";
    EXPECT_NE(as<Sphere>(bench.list[6])->geometryList, plain) << "geo then env draws the cube";
    EXPECT_NE(slots.sphere, plain) << "every object file reloads the shared meshes";
}

TEST(ObjectFileGrammar, ParentsResolveEarlierInTheSameList) {
    LoaderBench bench;
    bench.load("mesh\r\nbegin other\r\nend\r\nENDWORLD", "other.txt");
    ObjectRegistry otherList;
    // The loaded mesh is moved to a second registry and the bench list is emptied, so "other"
    // exists as an object but not in the list now being filled.
    otherList.CopyFrom(bench.list);
    bench.list.Clear();
    bench.load(
        "billboard\r\nbegin\r\nparent ship V(1 2 3)\r\nend\r\n"
        "mesh\r\nbegin ship\r\nend\r\n"
        "flare\r\nbegin\r\nparent ship V(0 0 -5)\r\nend\r\n"
        "flame\r\nbegin\r\nparent ship\r\nend\r\n"
        "flame\r\nbegin\r\nparent other\r\nend\r\nENDWORLD");
    SceneObject* ship = bench.list[1];
    EXPECT_EQ(as<Billboard>(bench.list[0])->parent, nullptr) << "a parent declared later is not found";
    EXPECT_FLOAT_EQ(as<Billboard>(bench.list[0])->offset.z, 3.0f);
    EXPECT_EQ(as<Flare>(bench.list[2])->parent, ship);
    EXPECT_FLOAT_EQ(as<Flare>(bench.list[2])->offset.z, -5.0f);
    EXPECT_EQ(as<Flame>(bench.list[3])->parent, ship);
    EXPECT_EQ(as<Flame>(bench.list[4])->parent, nullptr) << "a mesh of another list is not found";
    EXPECT_TRUE(bench.faults.has("parent \"ship\"", 3)) << bench.faults.all();
    EXPECT_TRUE(bench.faults.has("parent \"other\"", 18)) << bench.faults.all();
}

TEST(ObjectFileGrammar, MaterialTakesTheFourLinesWhateverTheyHold) {
    LoaderBench bench;
    // After "material" the next four lines are consumed by position. Mesh c gives just two, so its
    // "end" and "scale 3" fill the remaining places; the block then runs on to "scale 4" and the
    // second "end". Mesh d writes "metal" without the leading tab, so that line does not match.
    bench.load(
        "mesh\r\nbegin a\r\nmaterial\r\n\tmetal\r\n\tchrome\r\n\tmap1 textures\\red.jpg\r\n\tmap2 textures\\red.jpg\r\nend\r\n"
        "mesh\r\nbegin b\r\nmaterial\r\n\tdef\r\n\tdet\r\n\tprev\r\n\tprev\r\nscale 2\r\nend\r\n"
        "mesh\r\nbegin c\r\nmaterial\r\n\tdef\r\n\tchrome\r\nend\r\nscale 3\r\n\tprev\r\nscale 4\r\nend\r\n"
        "mesh\r\nbegin d\r\nmaterial\r\nmetal\r\n\tdet\r\n\tprev\r\n\tprev\r\nend\r\nENDWORLD");
    ASSERT_EQ(bench.list.size(), 4u);
    MeshInstance* a = as<MeshInstance>(bench.list[0]);
    EXPECT_TRUE(a->metal);
    EXPECT_TRUE(a->chrome);
    EXPECT_TRUE(a->hasTexture);
    EXPECT_TRUE(a->hasDetailTexture);
    EXPECT_NE(a->texture, 0u);
    EXPECT_NE(a->detailTexture, a->texture) << "every load makes a texture of its own";
    MeshInstance* b = as<MeshInstance>(bench.list[1]);
    EXPECT_FALSE(b->metal);
    // Meshes start with chrome on, so false here shows that the "det" line switched it off.
    EXPECT_FALSE(b->chrome);
    EXPECT_FALSE(b->hasTexture);
    EXPECT_FALSE(b->hasDetailTexture);
    EXPECT_FLOAT_EQ(b->scale, 2.0f);
    MeshInstance* c = as<MeshInstance>(bench.list[2]);
    EXPECT_FLOAT_EQ(c->scale, 4.0f) << "a material cut short consumes the end line and what follows";
    EXPECT_TRUE(bench.faults.has("cut short by \"end\"", 23)) << bench.faults.all();
    EXPECT_FALSE(as<MeshInstance>(bench.list[3])->metal) << "the tab is part of the keyword";
    EXPECT_TRUE(bench.faults.has("material line 1", 31)) << bench.faults.all();
}

TEST(ObjectFileGrammar, LensBlockAndPixelSizes) {
    uint32_t width = settings.Width;
    // Pixel sizes are scaled by width / 800 during loading, so the width must be set before the
    // load: 50 * 1024 / 800 = 64 and 100 * 1024 / 800 = 128.
    settings.Width = 1024;
    LoaderBench bench;
    bench.load(
        "flare\r\nbegin\r\nsize 50\r\nlenseffect\r\n\tsize 100\r\n\ttexture textures\\red.jpg\r\n"
        "\ttexture textures\\red.jpg\r\nrotation 1 2\r\nxy 7\r\nend\r\n"
        "flare\r\nbegin\r\nend\r\nENDWORLD");
    // The setting is global, so it is put back before the checks, and a failing check cannot leave
    // 1024 behind for later tests.
    settings.Width = width;
    Flare* lens = as<Flare>(bench.list[0]);
    EXPECT_FLOAT_EQ(lens->size, 64.0f);
    EXPECT_TRUE(lens->lensEffect);
    EXPECT_FLOAT_EQ(lens->lensSize, 128.0f);
    EXPECT_NE(lens->lensTextures[0], 0u);
    EXPECT_NE(lens->lensTextures[1], 0u);
    // A lens block takes four lines. The fourth here is "rotation 1 2", so it is used up as a lens
    // line, the third image stays 0, and "xy 7" is read as an ordinary flare line again.
    EXPECT_EQ(lens->lensTextures[2], 0u) << "the fourth lens line is taken whatever it holds";
    EXPECT_FLOAT_EQ(lens->xy, 7.0f);
    EXPECT_TRUE(bench.faults.has("lens line 4", 8)) << bench.faults.all();
    EXPECT_FLOAT_EQ(as<Flare>(bench.list[1])->size, 10.0f) << "defaults are not scaled";
}

// Lines an author may well write: each loads as its pattern reads it and is noted (or, where a value
// does not scan, reported) at its line.
TEST(ObjectFileGrammar, FlareLinesLoadAsTheirPatternsReadThem) {
    LoaderBench bench;
    std::string longMesh = test::oneTriangleMesh() + "tail";
    bench.data.add("meshes\\long.dat", longMesh);
    // The first flare has values that do not scan and nothing to fall back on. The second has good
    // values followed by bad ones. The third indents its lens lines with a tab and a space, two
    // tabs, or nothing, in place of the single tab.
    bench.load(
        "flare\r\nbegin\r\nfocus near)\r\norient V(1 2 x)\r\nend\r\n"
        "flare\r\nbegin\r\nfocus 0.8)\r\norient V(1 2 3)\r\nfocus far)\r\norient V(q)\r\nend\r\n"
        "flare\r\nbegin\r\nlenseffect\r\n\t size 100\r\n\t\ttexture textures\\red.jpg\r\n"
        "\t texture textures\\red.jpg\r\ntexture textures\\red.jpg\r\nend\r\n"
        "geometry meshes\\long.dat\r\nENDWORLD");
    Flare* unscanned = as<Flare>(bench.list[0]);
    EXPECT_FALSE(unscanned->hasFocus) << "a focus value that does not scan leaves focus off";
    // Two of the three numbers in "V(1 2 x)" are readable, but a partly scanned vector must not
    // switch the orient point on.
    EXPECT_FALSE(unscanned->hasOrientPoint);
    EXPECT_TRUE(bench.faults.has("does not scan", 3)) << bench.faults.all();
    EXPECT_TRUE(bench.faults.has("does not scan", 4)) << bench.faults.all();
    Flare* kept = as<Flare>(bench.list[1]);
    EXPECT_TRUE(kept->hasFocus);
    EXPECT_FLOAT_EQ(kept->focus, 0.8f) << "a later line that does not scan keeps the earlier value";
    EXPECT_FLOAT_EQ(kept->orientPoint.z, 3.0f);
    Flare* lens = as<Flare>(bench.list[2]);
    EXPECT_FLOAT_EQ(lens->lensSize, 100.0f * settings.Width / 800.0f);
    for (int slot = 0; slot < 3; ++slot) EXPECT_NE(lens->lensTextures[slot], 0u) << "lens image " << slot;
    // Odd indentation gives a note at each of the four lens lines, while the size and the three
    // images still load.
    for (int line = 16; line <= 19; ++line) EXPECT_TRUE(bench.faults.hasNote("one tab", line)) << line;
    // The extra bytes are the four letters of "tail". They earn a note, and the check below makes
    // sure that no fault names the file.
    EXPECT_TRUE(bench.faults.hasNote("4 bytes after the tables", 21)) << "the mesh loads";
    EXPECT_FALSE(bench.faults.has("long.dat")) << bench.faults.all();
}

TEST(ObjectFileGrammar, DefaultsAndRates) {
    LoaderBench bench;
    bench.load(
        "sphere\r\nbegin\r\nend\r\nmesh\r\nbegin\r\nend\r\nbillboard\r\nbegin\r\nend\r\n"
        "billboard\r\nbegin\r\nrotation 90 -0.4\r\nend\r\n"
        "flare\r\nbegin\r\nalpha 1 fade: 0.03 0.01\r\nend\r\n"
        "sphere\r\nbegin\r\nenv\r\nrotation V(0 1 0) 0 0.5\r\nend\r\n"
        "sphere\r\nbegin\r\nrotation V(0 1 0) 0 0.5\r\nenv\r\nend\r\nENDWORLD");
    Sphere* sphere = as<Sphere>(bench.list[0]);
    EXPECT_FLOAT_EQ(sphere->radius, 5.0f);
    EXPECT_FLOAT_EQ(sphere->orientAngle, 120.0f);
    EXPECT_FLOAT_EQ(sphere->orientAxis.x, 1.0f);
    EXPECT_FLOAT_EQ(sphere->spinSpeed, 0.2f);
    EXPECT_FLOAT_EQ(sphere->spinAxis.y, 1.0f);
    MeshInstance* mesh = as<MeshInstance>(bench.list[1]);
    EXPECT_FLOAT_EQ(mesh->tiling, 4.0f);
    EXPECT_TRUE(mesh->chrome);
    EXPECT_FLOAT_EQ(mesh->look.z, 1.0f);
    EXPECT_FLOAT_EQ(mesh->right.x, 1.0f);
    Billboard* randomSpin = as<Billboard>(bench.list[2]);
    EXPECT_GE(randomSpin->spinSpeed, -60.0f);
    EXPECT_LE(randomSpin->spinSpeed, 60.0f);
    Billboard* spun = as<Billboard>(bench.list[3]);
    // The first rotation number is a start angle and is stored as written. The second is a rate
    // and is multiplied by 60: -0.4 becomes -24. The flare's fade rates follow the same rule, 0.03
    // becoming 1.8 and 0.01 becoming 0.6.
    EXPECT_FLOAT_EQ(spun->spinAngle, 90.0f);
    EXPECT_FLOAT_EQ(spun->spinSpeed, -24.0f);
    Flare* flare = as<Flare>(bench.list[4]);
    EXPECT_FLOAT_EQ(flare->intensity, 1.0f);
    EXPECT_FLOAT_EQ(flare->fadeIn, 1.8f);
    EXPECT_FLOAT_EQ(flare->fadeOut, 0.6f);
    // A sphere's spin speed is stored unscaled. The order of lines matters: a rotation after "env"
    // keeps its 0.5, but an "env" that comes later leaves the speed at 0.
    EXPECT_FLOAT_EQ(as<Sphere>(bench.list[5])->spinSpeed, 0.5f);
    EXPECT_FLOAT_EQ(as<Sphere>(bench.list[6])->spinSpeed, 0.0f);
    EXPECT_TRUE(bench.faults.faults.empty()) << bench.faults.all();
}

TEST(ObjectFileGrammar, DamagedFilesAreReportedAndEndAtTheData) {
    struct DamageCase {
        const char* label;
        const char* text;
        const char* fault;
        int line;
        size_t objects;
    };
    // A block cut off by the end of the data adds no object, whereas a closed block with a bad
    // value, a missing texture or no mode is still added. For data that ends too soon the fault
    // carries the line where reading stopped: a final line break makes that the next line, so
    // three lines with a break after the last give 4, and without one give 3.
    const DamageCase cases[] = {
        {"no ENDWORLD", "sphere\r\nbegin\r\nend\r\n", "without \"ENDWORLD\"", 4, 1},
        {"no begin", "sphere\r\nradius 3\r\n", "without \"begin\"", 3, 0},
        {"no end", "billboard\r\nbegin\r\nsize 3", "without \"end\"", 3, 0},
        {"material at the end", "mesh\r\nbegin\r\nmaterial\r\n\tdef", "fixed lines", 4, 0},
        {"value does not scan", "sphere\r\nbegin\r\nradius big\r\nend\r\nENDWORLD", "does not scan", 3, 1},
        {"missing texture", "sphere\r\nbegin\r\ntexture textures\\none.jpg\r\nend\r\nENDWORLD", "missing file", 3, 1},
        {"missing geometry", "geometry meshes\\none.dat\r\nENDWORLD", "missing file", 1, 0},
        {"long geometry path", "geometry meshes\\a_very_long_mesh_name_here.dat\r\nENDWORLD", "longer than 31", 1, 0},
        {"ps without a mode", "ps\r\nbegin\r\nsize 3\r\nend\r\nENDWORLD", "without \"line\"", 4, 1},
        {"flame without a parent", "flame\r\nbegin\r\nend\r\nENDWORLD", "never drawn", 3, 1},
    };
    for (const DamageCase& c : cases) {
        LoaderBench bench;
        bench.load(c.text);
        EXPECT_TRUE(bench.faults.has(c.fault, c.line)) << c.label << "\n" << bench.faults.all();
        EXPECT_EQ(bench.list.size(), c.objects) << c.label;
    }
    // A file that cannot be found is told apart by the return value.
    LoaderBench missing;
    EXPECT_FALSE(missing.loader.LoadObjectFile(missing.list, "nowhere.txt"));
}

TEST(ObjectFileGrammar, MissingTextureStillCountsAsOwn) {
    LoaderBench bench;
    bench.load("sphere\r\nbegin\r\ntexture textures\\none.jpg\r\nend\r\nENDWORLD");
    // The flag records that the block asked for a texture of its own, so it stays set although the
    // load failed and the name is 0.
    EXPECT_TRUE(bench.list[0]->hasTexture);
    EXPECT_EQ(bench.list[0]->texture, 0u);
}

}  // namespace
}  // namespace vantor
