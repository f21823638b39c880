#pragma once
// Shared by the scene, object and motion tests: data files held in memory in place of the archive,
// the check-only asset service, and collectors for faults and progress.
#include <string>
#include <vector>

#include "assets/CheckingAssetService.h"
#include "assets/DataFileSource.h"
#include "objects/ObjectBlockTypes.h"
#include "scene/DataFaults.h"
#include "scene/ObjectFileLoader.h"
#include "unit/TestEnvironment.h"

namespace vantor::test {

// The bytes of a valid mesh file of one triangle.
inline std::string oneTriangleMesh() {
    std::string bytes;
    auto put32 = [&](uint32_t v) { bytes.append(reinterpret_cast<const char*>(&v), 4); };
    auto putFloat = [&](float f) { bytes.append(reinterpret_cast<const char*>(&f), 4); };
    put32(3);
    put32(1);
    put32(3);
    for (int i = 0; i < 9; ++i) putFloat(static_cast<float>(i % 2));
    for (uint32_t i = 0; i < 3; ++i) put32(i);
    for (uint32_t i = 0; i < 3; ++i) put32(i);
    for (int i = 0; i < 6; ++i) putFloat(0.5f);
    for (int i = 0; i < 9; ++i) putFloat(i % 3 == 2 ? 1.0f : 0.0f);
    return bytes;
}

// The smallest JPEG header the check-only service accepts is not enough for a decoder, so tests that
// need a real image read tests/fixtures/scene/show/textures/red.jpg.
inline std::string fixtureBytes(const char* relative) {
    std::string path = std::string(VANTOR_FIXTURES) + "/scene/" + relative;
    std::string bytes;
    if (FILE* f = fopen(path.c_str(), "rb")) {
        bytes = testing_support::readRest(f);
        fclose(f);
    }
    return bytes;
}

struct CollectedFault {
    std::string path;
    int line;
    std::string message;
};

class FaultCollector : public DataFaultSink {
public:
    FaultCollector() { previous_ = setDataFaultSink(this); }
    ~FaultCollector() override { setDataFaultSink(previous_); }
    void dataFault(const char* path, int line, const char* message) override {
        faults.push_back({path, line, message});
    }
    void dataNote(const char* path, int line, const char* message) override {
        notes.push_back({path, line, message});
    }
    bool hasNote(const std::string& fragment, int line) const {
        for (const CollectedFault& n : notes)
            if (n.message.find(fragment) != std::string::npos && n.line == line) return true;
        return false;
    }
    bool has(const std::string& fragment, int line = -1) const {
        for (const CollectedFault& f : faults)
            if (f.message.find(fragment) != std::string::npos && (line < 0 || f.line == line)) return true;
        return false;
    }
    std::string all() const {
        std::string text;
        for (const CollectedFault& f : faults) text += f.path + ":" + std::to_string(f.line) + ": " + f.message + "\n";
        return text;
    }
    std::vector<CollectedFault> faults;
    std::vector<CollectedFault> notes;  // lines that load as written

private:
    DataFaultSink* previous_;
};

class ProgressCounter : public LoadProgress {
public:
    void objectLoaded() override { ++count; }
    int count = 0;
};

// Data files in memory, installed in place of the archive for the test's lifetime; meshes\env.dat,
// meshes\sphere.dat and a red texture are there from the start.
class MemoryData {
public:
    MemoryData() {
        files.add("meshes\\env.dat", oneTriangleMesh());
        files.add("meshes\\sphere.dat", oneTriangleMesh());
        files.add("meshes\\ship.dat", oneTriangleMesh());
        files.add("textures\\red.jpg", fixtureBytes("show/textures/red.jpg"));
        previous_ = setDataFileSource(&files);
    }
    ~MemoryData() { setDataFileSource(previous_); }
    void add(const char* path, const std::string& text) { files.add(path, text); }
    MemoryDataFiles files;

private:
    DataFileSource* previous_;
};

// An object-file loader over in-memory files with the check-only service.
struct LoaderBench {
    MemoryData data;
    CheckingAssetService assets;
    ProgressCounter progress;
    FaultCollector faults;
    ObjectFileLoader loader{assets, kObjectBlockTypes, kObjectBlockTypeCount, &progress};
    ObjectRegistry list;

    // Loads `text` as the object file "test.txt" into `list`.
    bool load(const std::string& text, const char* path = "test.txt") {
        data.add(path, text);
        return loader.LoadObjectFile(list, path);
    }
};

}  // namespace vantor::test
