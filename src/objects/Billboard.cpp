/*
 * Builds a billboard from its block in an object file and advances its spin and blink clocks.
 * parseBlock starts from the member defaults and lets each recognised line overwrite its own
 * fields, so a line left out keeps its default. Update then moves spinAngle and flashTime on, and
 * drawing reads them.
 */
#include "objects/Billboard.h"

#include <cstdio>

#include "math/Random.h"
#include "objects/ObjectLines.h"

namespace vantor {

// A draw of 0 gives 60 degrees per second and a draw of 32767 gives -60. The draw is made even
// when a "rotation" line later replaces the speed.
Billboard::Billboard() : spinSpeed(60.0f * (1.0f - 2.0f * (static_cast<float>(randomInt()) / 32767.0f))) {}

std::unique_ptr<SceneObject> Billboard::parseBlock(ObjectFileLoader& loader) {
    auto board = std::make_unique<Billboard>();
    if (!loader.readBegin(*board, false)) return nullptr;
    DataTextReader& reader = loader.reader();
    while (loader.nextBlockLine()) {
        const char* line = loader.line();
        if (startsWith(line, "size")) reader.scanned(sscanf(line, "size %f", &board->size), 1);
        if (startsWith(line, "rotation")) scanRotation(reader, board->spinAngle, board->spinSpeed);
        if (startsWith(line, "parent")) board->parent = scanParent(loader, board->offset);
        if (startsWith(line, "FOV")) reader.scanned(sscanf(line, "FOV %f", &board->fov), 1);
        if (startsWith(line, "alpha")) reader.scanned(sscanf(line, "alpha %f", &board->alpha), 1);
        if (startsWith(line, "orient off")) board->fixedOrientation = true;
        if (startsWith(line, "env")) {
            board->env = true;
            reader.scanned(sscanf(line, "env V(%f %f %f)", &board->offset.x, &board->offset.y, &board->offset.z), 3);
        }
        if (startsWith(line, "flash")) {
            board->flash = true;
            // The numbers are the clock's starting value, the dark seconds and the lit seconds:
            // "flash 0 1 2" is dark until 1, lit until 3, then starts over.
            reader.scanned(sscanf(line, "flash %f %f %f)", &board->flashTime, &board->flashDark, &board->flashLit), 3);
        }
        if (startsWith(line, "texture")) loader.loadObjectTexture(*board, line + 7);
        if (startsWith(line, "up"))
            reader.scanned(sscanf(line, "up V(%f %f %f)", &board->quadUp.x, &board->quadUp.y, &board->quadUp.z), 3);
        if (startsWith(line, "right"))
            reader.scanned(
                sscanf(line, "right V(%f %f %f)", &board->quadRight.x, &board->quadRight.y, &board->quadRight.z), 3);
        if (startsWith(line, "position"))
            reader.scanned(
                sscanf(line, "position V(%f %f %f)", &board->position.x, &board->position.y, &board->position.z), 3);
        if (startsWith(line, "color"))
            reader.scanned(sscanf(line, "color V(%f %f %f)", &board->color.x, &board->color.y, &board->color.z), 3);
        if (startsWith(line, "xy")) reader.scanned(sscanf(line, "xy %f", &board->xy), 1);
    }
    return loader.finishBlock(std::move(board));
}

void Billboard::Update(double elapsedSeconds) {
    advanceRotation(spinAngle, spinSpeed, elapsedSeconds);
    flashTime = static_cast<float>(flashTime + elapsedSeconds);
    // Subtracting the period instead of setting 0 keeps the remainder, so the rhythm does not
    // drift: with a period of 3, a clock at 3.2 goes on from 0.2.
    if (flashTime > flashDark + flashLit) flashTime -= flashDark + flashLit;
}

}  // namespace vantor
