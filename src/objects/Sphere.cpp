/*
 * Reads a sphere block into an object and turns the sphere a step each frame. parseBlock starts
 * from the class defaults, lets each recognised line overwrite them and passes ownership to the
 * loader at the end. Lines apply in file order, so where two set the same field the later one
 * wins.
 */
#include "objects/Sphere.h"

#include <cstdio>

namespace vantor {

std::unique_ptr<SceneObject> Sphere::parseBlock(ObjectFileLoader& loader) {
    auto sphere = std::make_unique<Sphere>();
    if (!loader.readBegin(*sphere, true)) return nullptr;
    // The plain mesh is the default, so a block without "env" or "geo" still has a list to draw.
    sphere->geometryList = loader.geometry().sphere;
    DataTextReader& reader = loader.reader();
    while (loader.nextBlockLine()) {
        const char* line = loader.line();
        if (startsWith(line, "radius")) reader.scanned(sscanf(line, "radius %f", &sphere->radius), 1);
        if (startsWith(line, "FOV")) reader.scanned(sscanf(line, "FOV %f", &sphere->fov), 1);
        if (startsWith(line, "alpha")) reader.scanned(sscanf(line, "alpha %f", &sphere->alpha), 1);
        if (startsWith(line, "tiling")) reader.scanned(sscanf(line, "tiling %f", &sphere->tiling), 1);
        if (startsWith(line, "env")) {
            sphere->env = true;
            // This stops the default spin of 0.2; a "rotation" line further down sets a speed
            // again.
            sphere->spinSpeed = 0.0f;
            sphere->geometryList = loader.geometry().environment;
        }
        // After "env" this brings back the plain mesh, while the backdrop flag and the zero spin
        // stay.
        if (startsWith(line, "geo")) sphere->geometryList = loader.geometry().sphere;
        if (startsWith(line, "light")) sphere->light = true;
        if (startsWith(line, "texture")) loader.loadObjectTexture(*sphere, line + 7);
        if (startsWith(line, "rotation"))
            reader.scanned(sscanf(line, "rotation V(%f %f %f) %f %f", &sphere->spinAxis.x, &sphere->spinAxis.y,
                                  &sphere->spinAxis.z, &sphere->spinAngle, &sphere->spinSpeed),
                           5);
        if (startsWith(line, "orient"))
            reader.scanned(sscanf(line, "orient V(%f %f %f) %f", &sphere->orientAxis.x, &sphere->orientAxis.y,
                                  &sphere->orientAxis.z, &sphere->orientAngle),
                           4);
        if (startsWith(line, "position"))
            reader.scanned(sscanf(line, "position V(%f %f %f)", &sphere->position.x, &sphere->position.y,
                                  &sphere->position.z),
                           3);
    }
    return loader.finishBlock(std::move(sphere));
}

void Sphere::Update(double) {
    spinAngle += spinSpeed;
    // Keeps the angle small so that float steps stay exact enough: 360.1 becomes about 0.1.
    if (spinAngle > 360.0f) spinAngle -= 360.0f;
}

}  // namespace vantor
