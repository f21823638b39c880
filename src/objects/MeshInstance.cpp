/*
 * Builds mesh instances from object file blocks and moves them each frame. The parser takes the
 * geometry list the loader currently holds, then applies property lines in whatever order they
 * come, handing the four lines after "material" to a reader that goes by position. The parsed
 * position and axes are a starting state: the update passes them to the keyframe track, evaluated
 * at the shared scene clock's time.
 */
#include "objects/MeshInstance.h"

#include <cstdio>

#include "scene/SceneClock.h"

namespace vantor {
namespace {

// A material line that is neither its keyword nor one of the placeholders the files write instead.
void checkMaterialLine(DataTextReader& reader, int place, bool matched, const char* keyword) {
    const char* line = reader.line();
    if (matched || startsWith(line, "\tdef") || startsWith(line, "\tdet") || startsWith(line, "\tprev")) return;
    if (startsWith(line, "end"))
        reader.fault("material cut short by \"end\" (line %d of 4)", place);
    else
        reader.fault("material line %d is not \"%s\": \"%s\"", place, keyword, line);
}

// The four lines after "material", each tested only against the keyword of its place.
void readMaterial(ObjectFileLoader& loader, MeshInstance& mesh) {
    DataTextReader& reader = loader.reader();
    if (!loader.nextFixedLine()) return;
    mesh.metal = startsWith(loader.line(), "\tmetal");
    checkMaterialLine(reader, 1, mesh.metal, "\\tmetal");
    if (!loader.nextFixedLine()) return;
    // Assigned, not just switched on: chrome defaults to true, so a placeholder such as "\tdef"
    // here turns it off, while a mesh without a material block keeps it.
    mesh.chrome = startsWith(loader.line(), "\tchrome");
    checkMaterialLine(reader, 2, mesh.chrome, "\\tchrome");
    if (!loader.nextFixedLine()) return;
    bool baseMap = startsWith(loader.line(), "\tmap1");
    checkMaterialLine(reader, 3, baseMap, "\\tmap1 %s");
    // The keyword "\tmap1" is five characters, tab included, so the loader gets the rest of the
    // line.
    if (baseMap) loader.loadObjectTexture(mesh, loader.line() + 5);
    if (!loader.nextFixedLine()) return;
    bool detailMap = startsWith(loader.line(), "\tmap2");
    checkMaterialLine(reader, 4, detailMap, "\\tmap2 %s");
    if (detailMap) {
        unsigned name = loader.loadTexture(TextureKind::Detail, loader.line() + 5);
        // A zero name leaves detailTexture as it was, yet the flag below is set either way, so
        // drawing binds whatever detailTexture holds.
        if (name != 0) mesh.detailTexture = name;
        mesh.hasDetailTexture = true;
    }
}

}  // namespace

MeshInstance::MeshInstance() {
    // Perpendicular unit axes for a block without "look" or "right" lines: their cross product is
    // (0, 1, 0), so the frame built for drawing stays invertible.
    look = {0.0f, 0.0f, 1.0f};
    right = {1.0f, 0.0f, 0.0f};
}

std::unique_ptr<SceneObject> MeshInstance::parseBlock(ObjectFileLoader& loader) {
    auto mesh = std::make_unique<MeshInstance>();
    if (!loader.readBegin(*mesh, true)) return nullptr;
    mesh->geometryList = loader.geometry().current;
    mesh->geometryReach = loader.geometry().currentReach;
    DataTextReader& reader = loader.reader();
    while (loader.nextBlockLine()) {
        const char* line = loader.line();
        // A line that scans only in part keeps the earlier values of the fields it did not reach.
        if (startsWith(line, "orient"))
            reader.scanned(sscanf(line, "orient V(%f %f %f) %f", &mesh->orientAxis.x, &mesh->orientAxis.y,
                                  &mesh->orientAxis.z, &mesh->orientAngle),
                           4);
        if (startsWith(line, "position"))
            reader.scanned(
                sscanf(line, "position V(%f %f %f)", &mesh->position.x, &mesh->position.y, &mesh->position.z), 3);
        if (startsWith(line, "look"))
            reader.scanned(sscanf(line, "look V(%f %f %f)", &mesh->look.x, &mesh->look.y, &mesh->look.z), 3);
        if (startsWith(line, "right"))
            reader.scanned(sscanf(line, "right V(%f %f %f)", &mesh->right.x, &mesh->right.y, &mesh->right.z), 3);
        if (startsWith(line, "material")) {
            readMaterial(loader, *mesh);
            continue;  // the material lines are not property lines
        }
        if (startsWith(line, "scale")) reader.scanned(sscanf(line, "scale %f", &mesh->scale), 1);
        if (startsWith(line, "light")) mesh->light = true;
        if (startsWith(line, "tiling")) reader.scanned(sscanf(line, "tiling %f", &mesh->tiling), 1);
    }
    return loader.finishBlock(std::move(mesh));
}

void MeshInstance::Update(double) {
    keyframes.evaluateObject(sceneClock.seconds, position, orientation, look, right);
}

}  // namespace vantor
