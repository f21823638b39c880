/*
 * Turns an object file into scene objects by handing each type line to the matching parser in the
 * table, which calls back into this loader to read its block. LoadObjectFile sets reader_ and
 * target_ for the length of one call, so the parser helpers work only inside it. The helpers share
 * blockEnded_ and truncated_, through which finishBlock learns that the data ran out. Finished
 * objects are owned here, and the target list gets plain pointers.
 */
#include "scene/ObjectFileLoader.h"

#include <cctype>
#include <cstring>

#include "scene/DataFaults.h"

namespace vantor {
namespace {

constexpr const char* kEnvironmentMesh = "meshes\\env.dat";
constexpr const char* kSphereMesh = "meshes\\sphere.dat";

// The cast is needed because isspace is undefined for negative char values other than EOF.
const char* skipBlanks(const char* text) {
    while (*text != '\0' && isspace(static_cast<unsigned char>(*text))) ++text;
    return text;
}

}  // namespace

ObjectFileLoader::ObjectFileLoader(AssetService& assets, const ObjectBlockType* types, size_t typeCount,
                                   LoadProgress* progress)
    : assets_(assets), types_(types), typeCount_(typeCount), progress_(progress) {}

void ObjectFileLoader::loadGeometry(unsigned& slot, const char* path, bool& reported) {
    AssetResult result = assets_.loadGeometry(path);
    // A load that gives no name keeps the mesh from an earlier file in the slot.
    if (result.name != 0) slot = result.name;
    if (reported) return;  // the slots load for every file: once is enough
    if (result.fault != nullptr) reportDataFault(reader_->path(), 0, "mesh \"%s\": %s", path, result.fault);
    if (result.note != nullptr) reportDataNote(reader_->path(), 0, "mesh \"%s\": %s", path, result.note);
    reported = result.fault != nullptr || result.note != nullptr;
}

void ObjectFileLoader::notifyProgress() {
    ++progressCount_;
    if (progress_ != nullptr) progress_->objectLoaded();
}

bool ObjectFileLoader::LoadObjectFile(ObjectRegistry& target, const char* path) {
    DataTextReader reader(file_, path);
    reader_ = &reader;
    target_ = &target;
    // These loads come before openMember, so both slots are refreshed even when the object file is
    // missing. reader_ must already be set, as the reports take its path.
    loadGeometry(geometry_.environment, kEnvironmentMesh, environmentFaultReported_);
    loadGeometry(geometry_.sphere, kSphereMesh, sphereFaultReported_);
    bool found = reader.openMember();
    while (found) {
        if (!reader.readLine()) {
            reader.fault("object file without \"ENDWORLD\"");
            break;
        }
        const char* text = reader.line();
        if (startsWith(text, "ENDWORLD")) break;
        const ObjectBlockType* type = nullptr;
        // The first keyword that begins the line wins, so a keyword that is the start of another
        // must stand after it in the table.
        for (size_t i = 0; i < typeCount_ && type == nullptr; ++i)
            if (startsWith(text, types_[i].keyword)) type = &types_[i];
        if (type != nullptr) {
            // The helpers only ever set these flags, so without the reset a block would inherit
            // the end of the one before.
            blockEnded_ = false;
            truncated_ = false;
            std::unique_ptr<SceneObject> object = type->parse(*this);
            if (object != nullptr) {
                // The raw pointer is taken before the move empties object. It stays valid as
                // objects_ grows, since only the owning pointers are relocated.
                target.Append(object.get());
                objects_.push_back(std::move(object));
            }
            notifyProgress();
        } else if (startsWith(text, "geometry")) {
            char geometryPath[kGeometryPathCapacity];
            char wholePath[DataTextReader::kLineCapacity];
            // Scanning into a line-sized buffer keeps an overlong path whole, so it can be refused
            // instead of being cut to a different path. With 32 bytes, 31 characters pass and 32
            // do not.
            if (reader.scanName(text + 8, wholePath, sizeof wholePath, "geometry path")) {
                if (strlen(wholePath) >= sizeof geometryPath) {
                    reader.fault("geometry path \"%s\" longer than %zu characters; no geometry", wholePath,
                                 sizeof geometryPath - 1);
                    // Clearing the slot keeps later blocks from picking up the previous mesh. A
                    // line with no path at all leaves the slot as it was.
                    geometry_.current = 0;
                    geometry_.currentReach = -1.0f;
                } else {
                    memcpy(geometryPath, wholePath, strlen(wholePath) + 1);
                    AssetResult result = assets_.loadGeometry(geometryPath);
                    geometry_.current = result.name;
                    geometry_.currentReach = result.reach;
                    if (result.fault != nullptr) reader.fault("mesh \"%s\": %s", geometryPath, result.fault);
                    if (result.note != nullptr) reader.note("mesh \"%s\": %s", geometryPath, result.note);
                }
            }
            notifyProgress();
        }
    }
    file_.Close();
    reader_ = nullptr;
    target_ = nullptr;
    // True means only that the file was opened: one that lacks "ENDWORLD" still counts, with the
    // objects read so far kept.
    return found;
}

// Lines before "begin" are skipped, whatever they hold.
bool ObjectFileLoader::readBegin(SceneObject& object, bool takesName) {
    do {
        if (!reader_->readLine()) {
            reader_->fault("block without \"begin\"");
            truncated_ = true;
            return false;
        }
    } while (!startsWith(reader_->line(), "begin"));
    const char* rest = skipBlanks(reader_->line() + 5);
    // A "begin" with nothing after it is accepted silently and leaves the name empty.
    if (takesName && *rest != '\0') reader_->scanName(rest, object.name, sizeof object.name, "name");
    return true;
}

bool ObjectFileLoader::nextBlockLine() {
    // The call after the "end" line stops here without reading, so the line following the block is
    // left for LoadObjectFile.
    if (blockEnded_) return false;
    if (!reader_->readLine()) {
        reader_->fault("block without \"end\"");
        blockEnded_ = true;
        truncated_ = true;
        return false;
    }
    if (startsWith(reader_->line(), "end")) blockEnded_ = true;
    return true;
}

// "end" is not looked for here, so a fixed line that starts with it does not close the block.
bool ObjectFileLoader::nextFixedLine() {
    if (!reader_->readLine()) {
        reader_->fault("block ends inside its fixed lines");
        blockEnded_ = true;
        truncated_ = true;
        return false;
    }
    return true;
}

unsigned ObjectFileLoader::loadTexture(TextureKind kind, const char* text) {
    char path[MemoryFile::kMaxMemberName + 1];
    if (!reader_->scanName(text, path, sizeof path, "texture path")) return 0;
    AssetResult result = assets_.loadTexture(kind, path);
    if (result.fault != nullptr) reader_->fault("texture \"%s\": %s", path, result.fault);
    return result.name;
}

void ObjectFileLoader::loadObjectTexture(SceneObject& object, const char* text) {
    unsigned name = loadTexture(TextureKind::Plain, text);
    // A failed load keeps the texture the object already had.
    if (name != 0) object.texture = name;
    object.hasTexture = true;
}

SceneObject* ObjectFileLoader::findParent(const char* name) {
    // An object joins the list only after its block is parsed, so a block cannot name itself as
    // parent. If names repeat, the earliest one is taken.
    SceneObject* parent = target_->Find(name);
    if (parent == nullptr) reader_->fault("parent \"%s\" is not declared earlier in this list", name);
    return parent;
}

}  // namespace vantor
