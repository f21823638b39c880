#pragma once
// What the loaders ask of the asset layer for each texture and geometry line. With a GL context the
// answers are texture objects and display lists; without one the files are decoded and checked only,
// and the names are stand-ins, so that every loader runs with no display.
#include <cstdint>
#include <vector>

namespace vantor {

enum class TextureKind {
    Plain,   // an object's main texture: mipmapped RGB from a JPEG
    Detail,  // an object's detail texture: mipmapped RGB from a JPEG archive member
    Tga,     // a loading-screen image: mipmapped RGBA from a TGA resource
    Lens,    // a flare's lens image: single-level RGB from a JPEG archive member
};

// The textures and display lists one data set's loading made, so that they can go with it.
struct AssetNames {
    std::vector<unsigned> textures;
    std::vector<unsigned> lists;
};

struct AssetResult {
    unsigned name = 0;            // texture name or display list; 0 when nothing could be made
    const char* fault = nullptr;  // what was wrong with the file, for the data report; nullptr when fine
    const char* note = nullptr;   // what the file holds beyond what is read, when it is otherwise sound
    // A display list's: how far from the model's origin its farthest vertex lies; negative when not known.
    float reach = -1.0f;
};

class AssetService {
public:
    virtual ~AssetService() = default;
    // `path` is an archive member path; with fromResource the image is resource `resourceId` and the path
    // only labels it.
    virtual AssetResult loadTexture(TextureKind kind, const char* path, bool fromResource = false,
                                    uint16_t resourceId = 0) = 0;
    // Compiles the mesh file into a new display list. A missing or damaged file gives an empty list.
    virtual AssetResult loadGeometry(const char* path) = 0;
    // Around the loading of a whole data set, for work that may run ahead of the texture lines.
    virtual void beginDataSet() {}
    virtual void endDataSet() {}
    // What the loads since the last call made; the caller frees it with release once nothing draws it.
    virtual AssetNames takeNamesMade() { return {}; }
    virtual void release(const AssetNames&) {}
};

}  // namespace vantor
