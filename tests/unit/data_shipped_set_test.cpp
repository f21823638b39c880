// The data set we ship, read from the embedded archive as the show reads it: every keyword of the
// formats in use, a sequence that reaches every world from every scene, and camera flights that never
// pass inside a planet, sun or moon or through a station or ship.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "assets/DataArchive.h"
#include "assets/EmbeddedResources.h"
#include "assets/MeshFile.h"
#include "objects/MeshInstance.h"
#include "objects/Sphere.h"
#include "scene/SceneClock.h"
#include "settings/DefaultsText.h"
#include "settings/Settings.h"
#include "shell/DisplayGeometry.h"
#include "show/SceneSequenceWalk.h"
#include "show/ShowSequence.h"

namespace vantor {
namespace {

// Loads the shipped data once and examines it in three ways: the text of its members against a
// vocabulary, its scene sequence as a graph, and its flights by stepping the show. The first reads
// archive members directly, while the other two start from the walk over the loaded sequence. For
// the flights, mesh bounds recorded while loading are matched to mesh instances through their
// display list names, and the camera is carried into each mesh's model space to be tested against
// them. The tests share one ShowSequence and the global settings, so a test that changes a setting
// must put it back.
struct Box {
    // The limits start inverted so that the first vertex replaces both. A mesh without vertices
    // keeps them inverted, and no ordinary point lies inside such a box.
    Vec3 low{1e30f, 1e30f, 1e30f};
    Vec3 high{-1e30f, -1e30f, -1e30f};
};

// The check-only assets, keeping each display list's model-space bounds.
class BoundsRecordingAssets : public CheckingAssetService {
public:
    // The base class decides the result. The mesh is then read a second time only for its bounds,
    // filed under the result's name, which bodyAround looks up as geometryList. A mesh that does
    // not read gets no box.
    AssetResult loadGeometry(const char* path) override {
        AssetResult result = CheckingAssetService::loadGeometry(path);
        MeshFile mesh;
        if (readMeshMember(path, &mesh)) {
            Box box;
            // Positions are a flat run of x, y, z, so the index moves by three, and an incomplete
            // triple at the end is ignored.
            for (size_t i = 0; i + 2 < mesh.positions.size(); i += 3) {
                box.low = {std::min(box.low.x, mesh.positions[i]), std::min(box.low.y, mesh.positions[i + 1]),
                           std::min(box.low.z, mesh.positions[i + 2])};
                box.high = {std::max(box.high.x, mesh.positions[i]), std::max(box.high.y, mesh.positions[i + 1]),
                            std::max(box.high.z, mesh.positions[i + 2])};
            }
            boxes[result.name] = box;
        }
        return result;
    }
    std::map<unsigned, Box> boxes;
};

struct ShippedData {
    ShippedData() {
        // The settings are filled in before loadData, so the data is loaded under the shipped
        // defaults and not under whatever the settings held before.
        loadDefaultsText();
        applyDefaults(settings);
        deriveDisplayValues(settings);
        sequence.loadData(assets);
        // Copied here so that faults reported by later tests cannot be mistaken for faults of the
        // load.
        loadFaults = faults.all();
    }
    test::FaultCollector faults;
    BoundsRecordingAssets assets;
    ShowSequence sequence;
    std::string loadFaults;
};

// The object is never deleted, so it outlives every test. Changes to its director carry over from
// one test to the next, and a test must set up the state it needs.
ShippedData& shipped() {
    static ShippedData* data = new ShippedData;  // loaded once for every test here
    return *data;
}

// Lists the embedded archive itself rather than what the catalogues name, so that files nothing
// refers to are found as well.
std::vector<ArchiveMember> archiveMembers() {
    ResourceBytes archive = findResource(kCustomData, kResDataArchive);
    std::vector<ArchiveMember> members;
    std::string problem;
    listArchiveMembers(archive.data, archive.size, &members, &problem);
    return members;
}

// Splits at line feeds and drops one carriage return from each line, so "a\r\nb" gives "a" and
// "b". Text that ends in a line feed gives a last empty line. A member that does not open gives no
// lines at all.
std::vector<std::string> memberLines(const std::string& path) {
    MemoryFile file;
    std::vector<std::string> lines;
    if (!openDataFile(file, path.c_str())) return lines;
    std::string text(reinterpret_cast<const char*>(file.data()), file.size());
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// A prefix test that respects case: "position V(0 0 0)" matches "position", and "ENDKEYS" does not
// match "end".
bool startsWith(const std::string& line, const std::string& keyword) { return line.compare(0, keyword.size(), keyword) == 0; }

// Strips leading spaces but not tabs, because the lens and material keywords begin with a tab that
// is part of the match.
std::string withoutBlanks(const std::string& line) {
    size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : line.substr(first);
}

// The vocabulary of every format, by where a line stands: the catalogues, the object files' top level
// and each block type (with the material and lens lines that follow "material" and "lenseffect"), the
// scene commands and the keyframe lines.
const std::map<std::string, std::vector<std::string>> kVocabulary = {
    {"env.txt", {"env", "firstpass", "postpass", "end", "ENV_END"}},
    {"worlds.txt", {"world", "env", "objects", "scenedir", "end", "WORLD_END"}},
    {"object file", {"sphere", "billboard", "flare", "mesh", "flame", "ps", "geometry", "ENDWORLD"}},
    {"sphere", {"radius", "FOV", "alpha", "tiling", "env", "geo", "light", "texture", "rotation", "orient", "position"}},
    {"billboard", {"size", "rotation", "parent", "FOV", "alpha", "orient off", "env", "flash", "texture", "up", "right",
                   "position", "color", "xy"}},
    {"flare", {"size", "flash", "focus", "parent", "FOV", "alpha", "env", "texture", "position", "lenseffect", "rotation",
               "xy", "orient"}},
    {"lens", {"\tsize", "\ttexture"}},
    {"mesh", {"orient", "position", "look", "right", "material", "scale", "light", "tiling"}},
    {"material", {"\tmetal", "\tdef", "\tchrome", "\tdet", "\tmap1", "\tmap2", "\tprev"}},
    {"flame", {"texture", "size", "offset", "orient", "colorfrom", "colorto", "parent"}},
    {"ps", {"texture", "size", "line", "circ", "time", "dens", "point1", "point2", "rot"}},
    {"scene", {"next", "world", "regnext", "regworld", "reset", "cycle", "KEYFRAMES", "crosslook", "orient", "set",
               "random", "regrandom", "fback", "fout", "wback", "wout", "expfog", "linefog", "fogcolor", "soff"}},
    {"keyframe", {"keyframe", "time", "position", "gradient", "quaternion", "freeze", "end", "ENDKEYS"}},
};

class VocabularyUse {
public:
    // Records place and keyword together, as in "sphere radius", so a word used in one kind of
    // block does not count for another. The place must be spelled exactly as a key of kVocabulary,
    // since at() throws for anything else.
    void line(const std::string& where, const std::string& text) {
        for (const std::string& keyword : kVocabulary.at(where))
            if (startsWith(text, keyword)) used_.insert(where + " " + keyword);
    }
    std::string unused() const {
        std::string list;
        for (const auto& [where, keywords] : kVocabulary)
            for (const std::string& keyword : keywords)
                if (!used_.count(where + " " + keyword)) list += "  " + where + ": \"" + keyword + "\"\n";
        return list;
    }

private:
    std::set<std::string> used_;
};

// Works as a small state machine: an empty type means the top level, a type line opens a block,
// and its lines count only between "begin" and "end". Top-level words that are not in types, such
// as "geometry", are counted but open no block, so the next line is read at the top level again.
void readObjectFile(const std::vector<std::string>& lines, VocabularyUse& use) {
    static const char* const types[] = {"sphere", "billboard", "flare", "mesh", "flame", "ps"};
    std::string type;
    bool begun = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string text = lines[i];
        if (type.empty()) {
            use.line("object file", text);
            for (const char* t : types)
                if (startsWith(text, t)) type = t;
            begun = false;
            continue;
        }
        // Lines between the type line and "begin" are passed over without being counted.
        if (!begun) {
            begun = startsWith(withoutBlanks(text), "begin");
            continue;
        }
        const std::string line = withoutBlanks(text);
        use.line(type, line);
        // The four lines after "material" are consumed here with their tabs intact. Moving i past
        // them keeps the block reader from taking them for mesh keywords or for the block's end.
        if (type == "mesh" && startsWith(line, "material"))
            for (int k = 0; k < 4 && i + 1 < lines.size(); ++k) use.line("material", lines[++i]);
        if (type == "flare" && startsWith(line, "lenseffect"))
            for (int k = 0; k < 4 && i + 1 < lines.size(); ++k) use.line("lens", lines[++i]);
        if (startsWith(line, "end")) type.clear();
    }
}

// Nothing counts until the "scene" line has passed. KEYFRAMES is counted as a scene command and
// ENDKEYS as a keyframe line, because each is recorded before the state changes. Commands after
// ENDKEYS count as scene commands again.
void readSceneFile(const std::vector<std::string>& lines, VocabularyUse& use) {
    bool inKeys = false, started = false;
    for (const std::string& text : lines) {
        const std::string line = withoutBlanks(text);
        if (!started) {
            started = startsWith(line, "scene");
            continue;
        }
        if (inKeys) {
            use.line("keyframe", line);
            inKeys = !startsWith(line, "ENDKEYS");
            continue;
        }
        use.line("scene", line);
        inKeys = startsWith(line, "KEYFRAMES");
    }
}

TEST(ShippedData, LoadsWithoutAFault) {
    EXPECT_EQ(shipped().loadFaults, "");
    // These are the totals of the shipped catalogues, so adding or removing a world or environment
    // means changing them here.
    EXPECT_EQ(shipped().sequence.worlds.size(), 12u);
    EXPECT_EQ(shipped().sequence.environments.size(), 4u);
}

TEST(ShippedData, UsesEveryKeywordOfEveryFormat) {
    VocabularyUse use;
    for (const ArchiveMember& member : archiveMembers()) {
        const std::string& path = member.path;
        // The length test comes first because the extension is found by stepping back four
        // characters from the path's end.
        if (path.size() < 4 || strcasecmp(path.c_str() + path.size() - 4, ".txt") != 0) continue;
        std::vector<std::string> lines = memberLines(path);
        // The path alone decides the reader: the two catalogues by full name, scenes by their
        // folder, and every other text member as an object file.
        if (strcasecmp(path.c_str(), "env.txt") == 0 || strcasecmp(path.c_str(), "worlds.txt") == 0) {
            for (const std::string& line : lines) use.line(path, withoutBlanks(line));
        } else if (path.find("\\scenes\\") != std::string::npos) {
            readSceneFile(lines, use);
        } else {
            readObjectFile(lines, use);
        }
    }
    EXPECT_EQ(use.unused(), "") << "keywords that no file of the shipped data uses";
}

// The sequence as a graph over its states, one graph per Galaxy setting.
struct SequenceGraph {
    // Each state has a single successor, so following the show from any state is a walk along a
    // chain, not a branching search.
    std::map<SequenceState, SequenceState> next;
    std::set<std::string> played;        // scene files read
    std::string unplayable;
};

TEST(ShippedData, SequenceReachesEveryWorldFromEveryScene) {
    ShippedData& data = shipped();
    test::FaultCollector faults;
    SequenceGraph graphs[2];
    walkSceneSequence(data.sequence, [&](const SequenceStep& step) {
        SequenceGraph& g = graphs[step.from.galaxy];
        g.next[step.from] = step.next;
        g.played.insert(step.from.path());
        if (!step.playable) g.unplayable += "  " + step.from.path() + "\n";
    });
    EXPECT_EQ(faults.all(), "");

    std::set<std::string> sceneMembers;
    for (const ArchiveMember& member : archiveMembers())
        if (member.path.find("\\scenes\\") != std::string::npos) sceneMembers.insert(member.path);
    // A lower bound on the listing keeps the "never read" check below from passing merely because
    // no scene members were found.
    EXPECT_GE(sceneMembers.size(), 90u);

    for (bool galaxy : {false, true}) {
        SCOPED_TRACE(galaxy ? "Galaxy on" : "Galaxy off");
        SequenceGraph& g = graphs[galaxy];
        EXPECT_EQ(g.unplayable, "");
        // The worlds the show plays: the galaxy flights only with Galaxy on.
        std::set<std::string> expected;
        for (const auto& world : data.sequence.worlds)
            if (galaxy || strstr(world->name, "_galaxy") == nullptr) expected.insert(world->name);
        // From every state that is not a start, the show must still come to every one of them.
        std::string deadEnds;
        for (const auto& [state, following] : g.next) {
            if (state.namedIn.empty()) continue;
            std::set<std::string> reached;
            // Starting from this state, the walk adds each successor until one has been seen
            // before, which means the sequence has closed its loop. For A to B to C to B it visits
            // A, B and C and then stops. It also stops at a state with no recorded successor.
            std::set<SequenceState> seen{state};
            std::vector<SequenceState> pending{state};
            while (!pending.empty()) {
                SequenceState s = pending.back();
                pending.pop_back();
                if (s.world != nullptr) reached.insert(s.world->name);
                auto found = g.next.find(s);
                if (found != g.next.end() && seen.insert(found->second).second) pending.push_back(found->second);
            }
            for (const std::string& world : expected)
                if (!reached.count(world)) {
                    deadEnds += "  from " + state.path() + " (cycle " + std::to_string(state.cycle) + ") never " + world + "\n";
                    // One missing world is enough to report a state, so the message names the
                    // first in alphabetical order and not necessarily the only one.
                    break;
                }
        }
        EXPECT_EQ(deadEnds, "");
        // Only the walk with Galaxy on is expected to play the galaxy flights, so only there can
        // every scene file be required.
        if (galaxy) {
            std::string neverRead;
            for (const std::string& member : sceneMembers) {
                bool read = false;
                for (const std::string& p : g.played) read = read || sameMemberPath(p.c_str(), member.c_str());
                if (!read) neverRead += "  " + member + "\n";
            }
            EXPECT_EQ(neverRead, "") << "scene files the show never plays";
        }
    }
}

// Rodrigues' rotation of v about axis (normalised here, as the drawing's rotation does) by degrees.
Vec3 rotated(const Vec3& v, const Vec3& axis, float degrees) {
    Vec3 k = normalized(axis);
    float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    // Turning (1, 0, 0) by 90 degrees about +z leaves only the cross product term, which gives (0,
    // 1, 0).
    return v * c + cross(k, v) * s + k * (dot(k, v) * (1.0f - c));
}

// The point in the instance's model space: the inverse of position, axes, orient rotation and scale.
Vec3 intoModel(const MeshInstance& m, const Vec3& point) {
    // The instance's axes are look, right and look x right, and d is solved for its coordinates
    // along them by Cramer's rule, so they need not be unit length or perpendicular. The rotation
    // and scale are undone afterwards, the reverse of the order in which they are applied to the
    // model.
    Vec3 d = point - m.position, a = m.look, b = m.right, c = cross(m.look, m.right);
    float det = dot(a, cross(b, c));
    // The determinant vanishes when look and right are parallel or zero. The point returned lies
    // far outside any real box, so such a mesh never counts as surrounding the camera.
    if (std::fabs(det) < 1e-12f) return {1e30f, 1e30f, 1e30f};
    Vec3 framed{dot(d, cross(b, c)) / det, dot(a, cross(d, c)) / det, dot(a, cross(b, d)) / det};
    return rotated(framed, m.orientAxis, -m.orientAngle) * (1.0f / m.scale);
}

// What the camera at `eye` is inside of, or an empty text.
std::string bodyAround(const ObjectRegistry& objects, const std::map<unsigned, Box>& boxes, const Vec3& eye) {
    const float margin = 10.0f;  // world units: beyond the near plane at every colour depth
    for (SceneObject* object : objects) {
        if (auto* sphere = dynamic_cast<Sphere*>(object)) {
            // Spheres with env set are left out, so a camera may be inside them without being
            // reported.
            if (!sphere->env && length(eye - sphere->position) < sphere->radius + margin)
                return std::string("sphere ") + (sphere->name[0] ? sphere->name : "(unnamed)") + " of radius " +
                       std::to_string(sphere->radius);
        } else if (auto* mesh = dynamic_cast<MeshInstance*>(object)) {
            auto box = boxes.find(mesh->geometryList);
            // Inactive meshes and those without recorded bounds cannot be tested and are skipped.
            if (!mesh->active || box == boxes.end()) continue;
            Vec3 p = intoModel(*mesh, eye);
            // The box is in model units, so the margin is divided by the scale: at scale 2, ten
            // world units become five. The test is against the whole box, so a camera in a gap or
            // hollow of the mesh still counts as inside.
            float m = margin / mesh->scale;
            const Box& b = box->second;
            if (p.x > b.low.x - m && p.x < b.high.x + m && p.y > b.low.y - m && p.y < b.high.y + m && p.z > b.low.z - m &&
                p.z < b.high.z + m)
                return std::string("mesh ") + (mesh->name[0] ? mesh->name : "(unnamed)") + " at " +
                       std::to_string(mesh->position.x) + " " + std::to_string(mesh->position.y) + " " +
                       std::to_string(mesh->position.z);
        }
    }
    return "";
}

// A keyframed ship's model +Z (look x right) is its roof: it must face the sky's +y, not the floor.
std::string upsideDownShip(const ObjectRegistry& dynamicObjects) {
    for (SceneObject* object : dynamicObjects)
        if (auto* mesh = dynamic_cast<MeshInstance*>(object))
            if (mesh->active && mesh->keyframes.evaluable() && cross(mesh->look, mesh->right).y < 0.0f) return mesh->name;
    return "";
}

TEST(ShippedData, CameraKeepsClearOfEveryBodyAndShipsFlyUpright) {
    ShippedData& data = shipped();
    std::map<std::string, SequenceState> scenes;  // each scene file once, with a state that reads it
    walkSceneSequence(data.sequence, [&](const SequenceStep& step) {
        // emplace keeps the first state met for each path, so a scene reached from several places
        // is flown once.
        if (step.playable && step.from.galaxy) scenes.emplace(step.from.path(), step.from);
    });
    // Stands before any setting is changed, so leaving the test here has nothing to restore.
    ASSERT_GE(scenes.size(), 90u);
    ShowSequence& show = data.sequence;
    const bool galaxySetting = settings.Galaxy;
    std::string collisions, upsideDown;
    for (const auto& [path, state] : scenes) {
        settings.Galaxy = state.galaxy;
        SceneDirector& director = show.director;
        // The director is put by hand into the state the walk recorded. World, folder, scene name
        // and cycle must all be in place before loadScene reads them.
        director.activeWorld = const_cast<World*>(state.world);
        director.worldChange = false;
        snprintf(director.sceneDirectory, sizeof director.sceneDirectory, "%s", state.directory.c_str());
        snprintf(director.nextSceneName, sizeof director.nextSceneName, "%s", state.name.c_str());
        director.cycleCounter = state.cycle;
        director.loadScene();
        // The world was set directly on the director, so the show's current lists are refreshed
        // before bodyAround goes through them.
        show.refreshCurrentLists();
        sceneClock.seconds = 0.0f;
        sceneClock.timeScale = 1.0f;
        // Taken after this scene's own load, so any later difference means the show has moved on
        // to another scene. The loop then stops before that scene's poses are charged to this
        // path.
        const unsigned loads = director.scenesLoaded;
        bool shipsChecked = false;
        // 30 samples a second, with the ships moved and the look constraints applied as the show does.
        for (int frame = 1; frame < 30 * 60; ++frame) {
            show.stepFrame(1.0 / 30.0);
            if (director.scenesLoaded != loads) break;
            std::string ship = upsideDownShip(show.dynamicObjects);
            if (!ship.empty() && !shipsChecked) {
                upsideDown += "  " + path + ": " + ship + "\n";
                shipsChecked = true;
            }
            std::string inside = bodyAround(show.currentWorldObjects, data.assets.boxes, director.position);
            if (inside.empty()) inside = bodyAround(show.dynamicObjects, data.assets.boxes, director.position);
            if (!inside.empty()) {
                char at[64];
                // The time comes from the frame count: frame 45 is reported as 1.50 s after the
                // scene's start.
                snprintf(at, sizeof at, " at %.2f s: inside ", frame / 30.0);
                collisions += "  " + path + at + inside + "\n";
                break;
            }
        }
    }
    settings.Galaxy = galaxySetting;
    EXPECT_EQ(collisions, "");
    EXPECT_EQ(upsideDown, "") << "ships whose roof faces down";
}

}  // namespace
}  // namespace vantor
