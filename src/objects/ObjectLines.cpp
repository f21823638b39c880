/*
 * Turns shared property lines into values written through the caller's references, leaving a value
 * alone when its part of the line does not scan.
 */
#include "objects/ObjectLines.h"

#include <cstdio>

#include "settings/Settings.h"

namespace vantor {

void scanRotation(DataTextReader& reader, float& angle, float& speedPerSecond) {
    float start = 0.0f, rate = 0.0f;
    int assigned = sscanf(reader.line(), "rotation %f %f", &start, &rate);
    if (assigned >= 1) angle = start;
    if (assigned >= 2) speedPerSecond = rate * 60.0f;
    reader.scanned(assigned, 2);
}

void advanceRotation(float& angle, float speedPerSecond, double elapsedSeconds) {
    angle = static_cast<float>(angle + speedPerSecond * elapsedSeconds);
    // One turn is taken off: 350 degrees at 24 per second for half a second gives 362, then 2.
    if (angle > 360.0f) angle -= 360.0f;
    if (angle < 0.0f) angle += 360.0f;
}

SceneObject* scanParent(ObjectFileLoader& loader, Vec3& offset) {
    DataTextReader& reader = loader.reader();
    char name[DataTextReader::kLineCapacity];
    if (!reader.scanName(reader.line() + 6, name, sizeof name, "parent name")) return nullptr;
    SceneObject* parent = loader.findParent(name);
    // The name is skipped by %*s, which sscanf does not count, hence 3.
    reader.scanned(sscanf(reader.line(), "parent %*s V(%f %f %f)", &offset.x, &offset.y, &offset.z), 3);
    return parent;
}

// At width 1600, 10 becomes 20.
float scaledToWidth(float pixelsAt800) { return pixelsAt800 * static_cast<float>(settings.Width) / 800.0f; }

}  // namespace vantor
