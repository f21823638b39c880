#include "objects/Flare.h"

#include <cstdio>
#include <cstring>

#include "math/Random.h"
#include "objects/ObjectLines.h"

namespace vantor {
namespace {

// A lens line: its keyword after any white space, as the "\tsize %f" and "\ttexture %s" patterns
// read; other white space than the one tab loads all the same and is noted. Null when the keyword
// is not there.
const char* lensLineValue(DataTextReader& reader, const char* line, const char* keyword) {
    const char* text = line;
    while (*text == '\t' || *text == ' ') ++text;
    if (!startsWith(text, keyword)) return nullptr;
    if (text - line != 1 || *line != '\t')
        reader.note("lens line with other white space than one tab before \"%s\"", keyword);
    return text + strlen(keyword);
}

// The four lines after "lenseffect", taken whatever they hold: the ghosts' size, then three images.
void readLensBlock(ObjectFileLoader& loader, Flare& flare) {
    DataTextReader& reader = loader.reader();
    if (!loader.nextFixedLine()) return;
    float size = 0.0f;
    const char* sizeValue = lensLineValue(reader, loader.line(), "size");
    if (sizeValue != nullptr && sscanf(sizeValue, "%f", &size) == 1)
        flare.lensSize = scaledToWidth(size);
    else
        reader.fault("lens line 1 is not \"\\tsize %%f\": \"%s\"", loader.line());
    for (int slot = 0; slot < 3; ++slot) {
        if (!loader.nextFixedLine()) return;
        const char* image = lensLineValue(reader, loader.line(), "texture");
        if (image != nullptr)
            flare.lensTextures[slot] = loader.loadTexture(TextureKind::Lens, image);
        else
            reader.fault("lens line %d is not \"\\ttexture %%s\": \"%s\"", slot + 2, loader.line());
    }
}

}  // namespace

std::unique_ptr<SceneObject> Flare::parseBlock(ObjectFileLoader& loader) {
    auto flare = std::make_unique<Flare>();
    if (!loader.readBegin(*flare, false)) return nullptr;
    DataTextReader& reader = loader.reader();
    while (loader.nextBlockLine()) {
        const char* line = loader.line();
        if (startsWith(line, "size")) {
            float size = 0.0f;
            if (reader.scanned(sscanf(line, "size %f", &size), 1)) flare->size = scaledToWidth(size);
        }
        // A "flash" line counts as given even when its value does not scan; "focus" and "orient" take
        // effect only with their values.
        if (startsWith(line, "flash")) {
            flare->hasFlicker = true;
            reader.scanned(sscanf(line, "flash %f)", &flare->flicker), 1);
        }
        if (startsWith(line, "focus")) {
            float focus = 0.0f;
            if (reader.scanned(sscanf(line, "focus %f)", &focus), 1)) {
                flare->hasFocus = true;
                flare->focus = focus;
            }
        }
        if (startsWith(line, "parent")) flare->parent = scanParent(loader, flare->offset);
        if (startsWith(line, "FOV")) reader.scanned(sscanf(line, "FOV %f", &flare->fov), 1);
        if (startsWith(line, "alpha")) {
            float start = 0.0f, in = 0.0f, out = 0.0f;
            int assigned = sscanf(line, "alpha %f fade: %f %f", &start, &in, &out);
            if (assigned >= 1) flare->intensity = start;
            if (assigned >= 2) flare->fadeIn = in * 60.0f;
            if (assigned >= 3) flare->fadeOut = out * 60.0f;
            reader.scanned(assigned, 3);
        }
        if (startsWith(line, "env")) {
            flare->env = true;
            reader.scanned(sscanf(line, "env V(%f %f %f)", &flare->offset.x, &flare->offset.y, &flare->offset.z), 3);
        }
        if (startsWith(line, "texture")) loader.loadObjectTexture(*flare, line + 7);
        if (startsWith(line, "position"))
            reader.scanned(
                sscanf(line, "position V(%f %f %f)", &flare->position.x, &flare->position.y, &flare->position.z), 3);
        if (startsWith(line, "lenseffect")) {
            flare->lensEffect = true;
            readLensBlock(loader, *flare);
            continue;  // the lens lines are not property lines
        }
        if (startsWith(line, "rotation")) scanRotation(reader, flare->spinAngle, flare->spinSpeed);
        if (startsWith(line, "xy")) reader.scanned(sscanf(line, "xy %f", &flare->xy), 1);
        if (startsWith(line, "orient")) {
            Vec3 point;
            if (reader.scanned(sscanf(line, "orient V(%f %f %f)", &point.x, &point.y, &point.z), 3)) {
                flare->hasOrientPoint = true;
                flare->orientPoint = point;
            }
        }
    }
    return loader.finishBlock(std::move(flare));
}

namespace {

float faded(const Flare& flare, float intensity, bool visible, double elapsedSeconds) {
    if (visible) {
        if (intensity < 1.0f) {
            intensity = static_cast<float>(intensity + flare.fadeIn * elapsedSeconds);
            if (intensity > 1.0f) intensity = 1.0f;
        }
    } else if (intensity > 0.0f) {
        intensity = static_cast<float>(intensity - flare.fadeOut * elapsedSeconds);
        if (intensity < 0.0f) intensity = 0.0f;
    }
    return intensity;
}

}  // namespace

void Flare::Update(double elapsedSeconds) {
    if (fadeKnown && !visibilityKnown) {
        fadeKnown = false;
        lowestIntensity = highestIntensity = intensity;
    }
    intensity = faded(*this, intensity, sourceVisible, elapsedSeconds);
    if (!fadeKnown) {
        // The fade rises and falls monotonically with its start and with the sources seen, so the range
        // is followed with the unknown ones taken as hidden and as seen; once it closes, so has the fade.
        lowestIntensity = faded(*this, lowestIntensity, visibilityKnown && sourceVisible, elapsedSeconds);
        highestIntensity = faded(*this, highestIntensity, !visibilityKnown || sourceVisible, elapsedSeconds);
        fadeKnown = lowestIntensity == highestIntensity;
    }
    advanceRotation(spinAngle, spinSpeed, elapsedSeconds);
    flickerTime = static_cast<float>(flickerTime + 6.0 * elapsedSeconds);
    if (flickerTime > flickerEnd) {
        float amplitude = hasFlicker ? flicker : 0.0f;
        float r1 = static_cast<float>(randomInt()) / 32767.0f;
        float r2 = static_cast<float>(randomInt()) / 32767.0f;
        float dark = r1 * amplitude + 0.1f;
        flickerEnd = (r2 * amplitude + dark + 0.1f) * 6.0f;
        flickerDark = dark * 6.0f;
        flickerTime = 0.0f;
    }
}

}  // namespace vantor
