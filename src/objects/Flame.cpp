/*
 * Builds a flame from its block in an object file. The lines may come in any order, since each
 * fills its own field, and one that is left out keeps the default. A parent is looked up by name
 * through the loader as soon as its line is read.
 */
#include "objects/Flame.h"

#include <cstdio>

namespace vantor {

std::unique_ptr<SceneObject> Flame::parseBlock(ObjectFileLoader& loader) {
    auto flame = std::make_unique<Flame>();
    if (!loader.readBegin(*flame, false)) return nullptr;
    DataTextReader& reader = loader.reader();
    // Kept apart from flame->parent, which may still be null after a "parent" line whose name was
    // not found. The fault below is meant only for a block with no such line at all.
    bool parentLine = false;
    while (loader.nextBlockLine()) {
        const char* line = loader.line();
        if (startsWith(line, "texture")) loader.loadObjectTexture(*flame, line + 7);
        if (startsWith(line, "size")) reader.scanned(sscanf(line, "size %f", &flame->size), 1);
        if (startsWith(line, "offset")) reader.scanned(sscanf(line, "offset %f", &flame->offset), 1);
        if (startsWith(line, "orient"))
            reader.scanned(sscanf(line, "orient V(%f %f %f)", &flame->orient.x, &flame->orient.y, &flame->orient.z), 3);
        if (startsWith(line, "colorfrom"))
            reader.scanned(
                sscanf(line, "colorfrom V(%f %f %f)", &flame->colorFrom.x, &flame->colorFrom.y, &flame->colorFrom.z),
                3);
        if (startsWith(line, "colorto"))
            reader.scanned(sscanf(line, "colorto V(%f %f %f)", &flame->colorTo.x, &flame->colorTo.y, &flame->colorTo.z),
                           3);
        if (startsWith(line, "parent")) {
            parentLine = true;
            char name[DataTextReader::kLineCapacity];
            if (reader.scanName(line + 6, name, sizeof name, "parent name")) flame->parent = loader.findParent(name);
        }
    }
    if (!parentLine) reader.fault("flame without a \"parent\" line is never drawn");
    return loader.finishBlock(std::move(flame));
}

}  // namespace vantor
