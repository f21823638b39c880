/*
 * Reads a particle block into an object, fills its per-particle arrays and advances the cycle that
 * places the sprites. parseBlock tests each line against the keywords, and a valid density goes
 * through setCount, which sizes and scatters the three arrays together. Update changes only the
 * phase. Construction and setCount both draw from one shared random sequence, so adding or
 * dropping a draw shifts the values handed out after it.
 */
#include "objects/ParticleSystem.h"

#include <cstdio>

#include "math/Random.h"

namespace vantor {
namespace {

float unitDraw() { return static_cast<float>(randomInt()) / 32767.0f; }

}  // namespace

ParticleSystem::ParticleSystem() : baseAngle(unitDraw() * 360.0f) {}

std::unique_ptr<SceneObject> ParticleSystem::parseBlock(ObjectFileLoader& loader) {
    auto system = std::make_unique<ParticleSystem>();
    if (!loader.readBegin(*system, false)) return nullptr;
    DataTextReader& reader = loader.reader();
    while (loader.nextBlockLine()) {
        const char* line = loader.line();
        if (startsWith(line, "texture")) loader.loadObjectTexture(*system, line + 7);
        if (startsWith(line, "size")) reader.scanned(sscanf(line, "size %f", &system->size), 1);
        if (startsWith(line, "line")) system->mode = kLine;
        if (startsWith(line, "circ")) system->mode = kCircle;
        if (startsWith(line, "time")) reader.scanned(sscanf(line, "time %f", &system->period), 1);
        if (startsWith(line, "dens")) {
            int n = 0;
            if (reader.scanned(sscanf(line, "dens %d", &n), 1)) {
                if (n < 0 || n > kMaxCount) reader.fault("particle count %d outside 0..%d", n, kMaxCount);
                // The arrays follow the clamped count, so 150000 gives 100000 particles and -5
                // gives none.
                system->setCount(n < 0 ? 0 : (n > kMaxCount ? kMaxCount : n));
            }
        }
        if (startsWith(line, "point1"))
            reader.scanned(sscanf(line, "point1 V(%f %f %f)", &system->point1.x, &system->point1.y, &system->point1.z),
                           3);
        if (startsWith(line, "point2"))
            reader.scanned(sscanf(line, "point2 V(%f %f %f)", &system->point2.x, &system->point2.y, &system->point2.z),
                           3);
        if (startsWith(line, "rot"))
            reader.scanned(sscanf(line, "rot V(%f %f %f)", &system->right.x, &system->right.y, &system->right.z), 3);
    }
    // Neither fault ends the parse here: the system still goes on to finishBlock.
    if (system->mode == kNoMode)
        reader.fault("particle system without \"line\" or \"circ\" draws nothing");
    else if (!(system->period > 0.0f))
        reader.fault("particle system without a positive \"time\" stands still");
    return loader.finishBlock(std::move(system));
}

void ParticleSystem::setCount(int n) {
    count = n;
    size_t total = static_cast<size_t>(n);
    positions.assign(total, Vec3());
    velocities.assign(total, Vec3());
    accelerations.assign(total, Vec3());
    for (size_t i = 0; i < total; ++i) {
        // Named locals fix the order of the draws, which constructor arguments would leave
        // unspecified; the first draw ends up in z.
        float r1 = static_cast<float>(randomInt()), r2 = static_cast<float>(randomInt()),
              r3 = static_cast<float>(randomInt());
        // Components reach 0.5 for a draw of 32767.
        velocities[i] = Vec3(r3, r2, r1) * 0.5f / 32767.0f;
        float r4 = static_cast<float>(randomInt()), r5 = static_cast<float>(randomInt()),
              r6 = static_cast<float>(randomInt());
        // The sign is opposite to the velocity's, so the push slows a speck at first; a draw of
        // 32767 gives -0.005.
        accelerations[i] = Vec3(r6, r5, r4) * -0.01f * 0.5f / 32767.0f;
        positions[i] = position + randomDirection() * 250.0f;
        randomInt();  // a lifetime: specks never age, but the draw keeps the shared sequence in step
    }
}

void ParticleSystem::Update(double elapsedSeconds) {
    phase = static_cast<float>(phase + elapsedSeconds);
    // Subtracting keeps the overshoot: with period 10, phase 10.2 becomes 0.2.
    if (phase > period) phase -= period;
}

}  // namespace vantor
