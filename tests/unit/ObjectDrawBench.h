#pragma once
// Test helper: the object files of tests/fixtures/objects packed with meshes and plain-coloured
// textures into real archive bytes, loaded through the GL asset service and drawn by the show's frame
// composer on a headless screen. The camera stands at the origin looking down -z, up +y.
#include "platform/OpenGl.h"
#include <gtest/gtest.h>

#include <cstring>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/DataArchive.h"
#include "assets/EmbeddedResources.h"
#include "assets/GlAssetService.h"
#include "objects/ObjectBlockTypes.h"
#include "render/FrameComposer.h"
#include "scene/ObjectFileLoader.h"
#include "unit/HeadlessScreen.h"
#include "unit/TestArchive.h"

namespace vantor::testing {

// The textures the fixtures name as textures\<name>.jpg.
struct FixtureColour {
    const char* name;
    unsigned char r, g, b;
};
inline const FixtureColour kFixtureColours[] = {
    {"red", 255, 0, 0}, {"green", 0, 255, 0}, {"blue", 0, 0, 255}, {"grey", 64, 64, 64}, {"white", 255, 255, 255},
};

// A mesh file of one square of side 2 facing model +x (normals +x, counter-clockwise seen from +x),
// centred on (0, cy, cz).
inline std::vector<unsigned char> squareMesh(float cy, float cz) {
    std::vector<unsigned char> bytes;
    auto put32 = [&](uint32_t v) { bytes.insert(bytes.end(), reinterpret_cast<unsigned char*>(&v), reinterpret_cast<unsigned char*>(&v) + 4); };
    auto putFloat = [&](float f) { bytes.insert(bytes.end(), reinterpret_cast<unsigned char*>(&f), reinterpret_cast<unsigned char*>(&f) + 4); };
    put32(4);
    put32(2);
    put32(4);
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) {
        putFloat(0.0f);
        putFloat(cy + c[0]);
        putFloat(cz + c[1]);
    }
    const uint32_t triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (int pass = 0; pass < 2; ++pass)  // position indices, then texture coordinate indices
        for (const auto& t : triangles)
            for (uint32_t i : t) put32(i);
    for (const auto& c : corners) {
        putFloat((c[0] + 1) / 2);
        putFloat((c[1] + 1) / 2);
    }
    for (int i = 0; i < 6; ++i) {
        putFloat(1.0f);
        putFloat(0.0f);
        putFloat(0.0f);
    }
    return bytes;
}

inline std::vector<unsigned char> embeddedMember(const char* path) {
    const ResourceBytes archive = findResource(kCustomData, kResDataArchive);
    unsigned char* buffer = nullptr;
    uint32_t size = 0;
    std::vector<unsigned char> bytes;
    if (readArchiveMember(archive.data, archive.size, path, &buffer, &size)) {
        bytes.assign(buffer, buffer + size);
        free(buffer);
    }
    return bytes;
}

inline std::vector<unsigned char> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    return {s.begin(), s.end()};
}

// Every fixture object file as objects\<name>, the show's sphere and cube, two squares and the colours.
inline std::vector<RarEntry> objectFixtureEntries() {
    std::vector<RarEntry> entries;
    const std::string folder = std::string(VANTOR_FIXTURES) + "/objects";
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir))
            if (strstr(entry->d_name, ".txt") != nullptr)
                entries.push_back({std::string("objects\\") + entry->d_name, false, fileBytes(folder + "/" + entry->d_name)});
        closedir(dir);
    }
    entries.push_back({"meshes\\sphere.dat", false, embeddedMember("meshes\\sphere.dat")});
    entries.push_back({"meshes\\env.dat", false, embeddedMember("meshes\\env.dat")});
    entries.push_back({"meshes\\square.dat", false, squareMesh(0, 0)});
    entries.push_back({"meshes\\marker.dat", false, squareMesh(3, 0)});  // one off the model's origin along y
    for (const FixtureColour& c : kFixtureColours)
        entries.push_back({std::string("textures\\") + c.name + ".jpg", false, encodeJpeg(16, 16, c.r, c.g, c.b)});
    return entries;
}

class QuietFrameRate : public FrameRateWindow {
public:
    void tick() override {}
    void countFrame() override {}
    int32_t framesPerSecond() const override { return 0; }
};

class ObjectDrawTest : public HeadlessTest {
protected:
    // May be called again for a fresh screen, archive, loader and lists.
    void open(const Screen& screen) {
        loader_.reset();
        archive_.reset();
        for (ObjectRegistry* list : {&firstPass_, &world_, &dynamic_, &postPass_}) list->Clear();
        HeadlessTest::open(screen);
        archive_ = std::make_unique<ArchiveOverride>(objectFixtureEntries());
        ASSERT_TRUE(archive_->ok());
        loader_ = std::make_unique<ObjectFileLoader>(assets_, kObjectBlockTypes, kObjectBlockTypeCount);
    }
    void TearDown() override {
        loader_.reset();
        archive_.reset();
        HeadlessTest::TearDown();
    }
    // Appends the objects of tests/fixtures/objects/<file> to `list`.
    void load(const char* file, ObjectRegistry& list) {
        const std::string path = std::string("objects\\") + file;
        ASSERT_TRUE(loader_->LoadObjectFile(list, path.c_str())) << file;
    }
    // The list's object at `index` as a T; nullptr when there is none of that type.
    template <class T>
    static T* objectAt(const ObjectRegistry& list, size_t index) {
        return index < list.size() ? dynamic_cast<T*>(list[index]) : nullptr;
    }
    void drawFrame(SceneObject* spaceDust = nullptr) {
        FrameSources sources;
        sources.firstPass = &firstPass_;
        sources.worldObjects = &world_;
        sources.dynamicObjects = &dynamic_;
        sources.postPass = &postPass_;
        sources.camera = &camera_;
        sources.spaceDust = spaceDust;
        sources.spaceDustEnabled = spaceDust != nullptr;
        composeFrame(sources, frameRate_);
        glFinish();
    }
    // Every object's Update, in the frame's order.
    void step(double seconds) {
        for (ObjectRegistry* list : {&firstPass_, &world_, &dynamic_, &postPass_})
            for (SceneObject* object : *list) object->Update(seconds);
    }
    // The window pixel a world point is drawn at, with the camera and projection a frame leaves.
    void windowPoint(const Vec3& p, int* x, int* y) {
        GLdouble modelView[16], projection[16], wx, wy, wz;
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        gluProject(p.x, p.y, p.z, modelView, projection, viewport, &wx, &wy, &wz);
        *x = static_cast<int>(wx);
        *y = static_cast<int>(wy);
    }
    Rgba atPoint(const Vec3& p) {
        int x = 0, y = 0;
        windowPoint(p, &x, &y);
        return at(x, y);
    }
    // A texture of its own, bound as if an earlier object had left it: what inheriting objects show.
    GLuint bindMarkerTexture(unsigned char r, unsigned char g, unsigned char b) {
        std::vector<unsigned char> pixels(8 * 8 * 3);
        for (size_t i = 0; i < pixels.size(); i += 3) pixels[i] = r, pixels[i + 1] = g, pixels[i + 2] = b;
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 8, 8, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return name;
    }
    static GLuint boundTexture() {
        GLint name = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        return static_cast<GLuint>(name);
    }

    ObjectRegistry firstPass_, world_, dynamic_, postPass_;
    Camera camera_;
    GlAssetService assets_{settings.MultiTexture};
    QuietFrameRate frameRate_;
    std::unique_ptr<ArchiveOverride> archive_;
    std::unique_ptr<ObjectFileLoader> loader_;
};

}  // namespace vantor::testing
