#pragma once
// Property lines that several object types share, with the same pattern and the same scaling.
#include "scene/ObjectFileLoader.h"

namespace vantor {

// "rotation %f %f": the angle, and the rate written per sixtieth of a second, stored per second.
void scanRotation(DataTextReader& reader, float& angle, float& speedPerSecond);
// The angle of a "rotation" line turned on by the elapsed time, kept within 0 to 360 degrees.
void advanceRotation(float& angle, float speedPerSecond, double elapsedSeconds);
// "parent %s V(%f %f %f)": the object of that name declared earlier in the list being loaded (reported
// and nullptr when there is none) and the offset from it.
SceneObject* scanParent(ObjectFileLoader& loader, Vec3& offset);
// A size written for an 800-pixel-wide screen, in pixels of the current width.
float scaledToWidth(float pixelsAt800);

}  // namespace vantor
