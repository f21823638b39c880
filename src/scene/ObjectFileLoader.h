#pragma once
// Object files: typed blocks ("sphere", "billboard", "flare", "mesh", "flame", "ps") and "geometry" lines,
// up to "ENDWORLD". The loader holds the working state every block parser shares: the one MemoryFile,
// the three geometry slots, the list being filled and the asset service that turns texture and geometry
// lines into names. It is not re-entrant: object files are loaded one at a time.
#include <cstddef>
#include <memory>
#include <vector>

#include "assets/AssetService.h"
#include "assets/MemoryFile.h"
#include "scene/DataTextReader.h"
#include "scene/ObjectRegistry.h"
#include "scene/SceneObject.h"

namespace vantor {

class ObjectFileLoader;

// Told after every parsed block and every "geometry" line: the loading screen, or a counter in tests.
class LoadProgress {
public:
    virtual ~LoadProgress() = default;
    // Before the first file is read: the first picture goes up at once.
    virtual void loadStarting() {}
    virtual void objectLoaded() = 0;
};

// Display lists of the three process-wide slots; 0 before the first load.
struct GeometrySlots {
    unsigned environment = 0;  // "meshes\env.dat", reloaded for every object file
    unsigned sphere = 0;       // "meshes\sphere.dat", reloaded for every object file
    unsigned current = 0;      // the last "geometry" line of any file; never reset between files
    float currentReach = -1.0f;  // the current list's farthest vertex from its origin; negative: not known
};

// One type keyword and the parser of its block. The parser is called right after the type line and
// returns the finished object, or nullptr when the data ended inside the block.
struct ObjectBlockType {
    const char* keyword;
    std::unique_ptr<SceneObject> (*parse)(ObjectFileLoader& loader);
};

class ObjectFileLoader {
public:
    static constexpr size_t kGeometryPathCapacity = 32;  // 31 characters

    ObjectFileLoader(AssetService& assets, const ObjectBlockType* types, size_t typeCount,
                     LoadProgress* progress = nullptr);

    // Appends the object of every block to `target`, in file order. False when the file is missing
    // (the caller reports it where the file was named).
    bool LoadObjectFile(ObjectRegistry& target, const char* path);

    // --- for the block parsers ---
    // Reads up to the "begin" line; a named type takes the word after it as its name. False (reported)
    // when the data ends first.
    bool readBegin(SceneObject& object, bool takesName);
    // Reads the next line of the block body. The "end" line is handed out like any other; false after it,
    // and (reported) when the data ends before it.
    bool nextBlockLine();
    // Reads a line that belongs to the block whatever it holds (material and lens lines); false at the end
    // of the data.
    bool nextFixedLine();
    const char* line() const { return reader_->line(); }
    // The parser's last step: the object, or nullptr when the data ended inside the block (the unfinished
    // object is dropped).
    template <class T>
    std::unique_ptr<SceneObject> finishBlock(std::unique_ptr<T> object) {
        if (truncated_) return nullptr;
        return object;
    }
    DataTextReader& reader() { return *reader_; }
    ObjectRegistry& target() { return *target_; }
    GeometrySlots& geometry() { return geometry_; }

    // Loads the image whose path is the first word of `text`; the texture name, 0 when it failed.
    unsigned loadTexture(TextureKind kind, const char* text);
    // A "texture %s" line: the object's main texture, and has texture whether or not it loaded.
    void loadObjectTexture(SceneObject& object, const char* text);
    // The object of that name declared earlier in the list being loaded; reported when there is none.
    SceneObject* findParent(const char* name);

    size_t progressCount() const { return progressCount_; }
    // Every object this loader made; they live as long as the loader.
    size_t objectCount() const { return objects_.size(); }

private:
    void loadGeometry(unsigned& slot, const char* path, bool& reported);
    void notifyProgress();

    AssetService& assets_;
    const ObjectBlockType* types_;
    size_t typeCount_;
    LoadProgress* progress_;
    MemoryFile file_;
    DataTextReader* reader_ = nullptr;
    ObjectRegistry* target_ = nullptr;
    GeometrySlots geometry_;
    bool blockEnded_ = false;
    bool truncated_ = false;
    bool environmentFaultReported_ = false;
    bool sphereFaultReported_ = false;
    size_t progressCount_ = 0;
    std::vector<std::unique_ptr<SceneObject>> objects_;
};

}  // namespace vantor
