/*
 * Runs the free camera over the show's own world and turns captured poses into a flight. Input
 * events only change state, such as held keys, mouse offsets and toggles; frame() then reads that
 * state, sets the scene clock, moves the objects and hands the camera to the director. The session
 * borrows the director's camera track while a flight plays and puts the scene's track back
 * afterwards. begin() has to come before the first frame, since it fills the camera, the saved
 * track and the body list.
 */
#include "authoring/ExploreSession.h"

#include <cstdio>
#include <cstring>

#include "assets/SafeFileWrite.h"
#include "math/TextForms.h"
#include "scene/SceneClock.h"

namespace vantor {
namespace {

constexpr float kTurnDegreesPerSecond = 60.0f;
constexpr float kRollDegreesPerSecond = 45.0f;
constexpr float kMouseDegreesPerPixel = 0.15f;
constexpr int kEscapeKey = 27;
constexpr int kTabKey = 9;
constexpr const char* kHelpKeys[] = {
    "WASD move  R/F up, down  Q/E roll  IJKL or mouse (M) look  -/= speed  TAB next body",
    "C capture a key  P play the flight  ,/. key step  [/] ship time  H help  ESC leave",
};

// Gives 1, -1 or 0; opposite keys held together cancel out. The cast keeps the index from going
// negative.
float axis(const bool* held, char plus, char minus) {
    return (held[static_cast<unsigned char>(plus)] ? 1.0f : 0.0f) - (held[static_cast<unsigned char>(minus)] ? 1.0f : 0.0f);
}

}  // namespace

std::string flightFilePath(const std::string& namedFile, const std::string& dataFolder, const World* world) {
    if (!namedFile.empty()) return namedFile;
    if (dataFolder.empty() || world == nullptr) return "flight.txt";
    std::string folder = world->sceneDirectory;
    for (char& c : folder)
        if (c == '\\') c = '/';
    // The scene folder is joined to the file name without a separator, so it has to end in one:
    // "a\b\" gives "a/b/flight.txt" under the data folder.
    return dataFolder + "/" + folder + "flight.txt";
}

ExploreSession::ExploreSession(ShowSequence& sequence, std::string flightPath, float step)
    : show_(sequence), flightPath_(std::move(flightPath)) {
    // Zero or a negative step leaves the flight's default.
    if (step > 0.0f) flight_.setStep(step);
}

void ExploreSession::begin() {
    SceneDirector& director = show_.director;
    camera_.place(director.position, director.orientation);
    sceneTrack_ = director.cameraTrack;
    objectTime_ = sceneClock.seconds;
    // Before updateTexts, which looks for the nearest body in this list.
    collectBodies();
    snprintf(messageText_, sizeof messageText_, "keys go to %s", flightPath_.c_str());
    updateTexts();
}

void ExploreSession::dataReloaded() {
    // Saved before togglePlaying, which puts sceneTrack_ into the director; the other way round,
    // the track from before the reload would go back.
    sceneTrack_ = show_.director.cameraTrack;
    if (playing_) togglePlaying();
    collectBodies();
    // The new list may be shorter, so the old index could lie past its end.
    nextBody_ = 0;
}

void ExploreSession::collectBodies() {
    SceneDirector& director = show_.director;
    // The lists have to be current first, as the bodies collected below point at their objects.
    show_.refreshCurrentLists();
    bodies_.clear();
    Body body;
    for (SceneObject* object : show_.currentWorldObjects)
        if (asBody(object, body)) bodies_.push_back(body);
    for (SceneObject* object : show_.dynamicObjects)
        if (asBody(object, body)) bodies_.push_back(body);
    // The scene's look lines would turn the free camera, and its fades would cover the world it stands
    // still in: explore has neither.
    director.orientTarget = nullptr;
    director.crosslookFrom = director.crosslookTo = nullptr;
    director.fadeFromBlack = director.fadeToBlack = director.fadeFromWhite = director.fadeToWhite = FadeWindow();
}

void ExploreSession::handle(const platform::InputEvent& event) {
    using platform::InputKind;
    switch (event.kind) {
    case InputKind::CloseRequest:
        quit_ = true;
        return;
    case InputKind::KeyUp:
        held_[event.key & 0xFF] = false;
        return;
    case InputKind::MouseMove:
        if (!mouseLook_) return;
        // Offsets from the window's centre, to which the pointer goes back after every frame.
        mouseX_ = static_cast<float>(event.offsetX);
        mouseY_ = static_cast<float>(event.offsetY);
        return;
    case InputKind::KeyDown:
        break;
    default:
        return;
    }
    // Movement keys need no case below; frame() reads them from held_ for as long as they are
    // down.
    held_[event.key & 0xFF] = true;
    switch (event.key) {
    case kEscapeKey: leave(); break;
    case '-': camera_.changeSpeed(-1); break;
    case '=': camera_.changeSpeed(1); break;
    case kTabKey:
    case 'n': jumpToNextBody(); break;
    case 'c': captureKey(); break;
    case 'p': togglePlaying(); break;
    // Whole seconds above 1, halves below: 3, 2, 1, 0.5, 0.25, 0.125, then 0.1, where setStep
    // stops it.
    case ',': flight_.setStep(flight_.step() > 1.0f ? flight_.step() - 1.0f : flight_.step() * 0.5f); break;
    case '.': flight_.setStep(flight_.step() >= 1.0f ? flight_.step() + 1.0f : flight_.step() * 2.0f); break;
    case '[': objectTime_ = objectTime_ >= 1.0f ? objectTime_ - 1.0f : 0.0f; break;
    case ']': objectTime_ += 1.0f; break;
    case 'm':
        mouseLook_ = !mouseLook_;
        // Offsets left from before the switch would otherwise turn the camera on the next frame.
        mouseX_ = mouseY_ = 0.0f;
        break;
    case 'h': showHelp_ = !showHelp_; break;
    default: break;
    }
}

bool ExploreSession::frame(double seconds) {
    SceneDirector& director = show_.director;
    if (playing_) {
        // A flight runs on the scene clock, so the objects move along with it from second 0.
        sceneClock.seconds = static_cast<float>(sceneClock.seconds + seconds);
        director.updateCamera();
        if (director.sceneEnded) {
            // The flight's last pose is not taken over: togglePlaying has just put the camera back
            // where it was before playing.
            togglePlaying();
        } else {
            camera_.place(director.position, director.orientation);
        }
    } else {
        const float turn = static_cast<float>(kTurnDegreesPerSecond * seconds);
        FreeCameraControls controls;
        controls.forward = axis(held_, 'w', 's');
        controls.right = axis(held_, 'd', 'a');
        controls.rise = axis(held_, 'r', 'f');
        // Keys turn by time and the mouse by distance, so only the keys scale with the frame: 0.02
        // s of a held key gives 1.2 degrees, 10 pixels give 1.5 at any frame rate.
        controls.yawDegrees = axis(held_, 'l', 'j') * turn + mouseX_ * kMouseDegreesPerPixel;
        controls.pitchDegrees = axis(held_, 'i', 'k') * turn - mouseY_ * kMouseDegreesPerPixel;
        controls.rollDegrees = axis(held_, 'e', 'q') * static_cast<float>(kRollDegreesPerSecond * seconds);
        // Used up, or a single move would go on turning the camera in every later frame.
        mouseX_ = mouseY_ = 0.0f;
        camera_.fly(controls, seconds);
        // Set again each frame, so the ships stand still at the chosen time, also after a played
        // flight has moved the clock on.
        sceneClock.seconds = objectTime_;
    }
    // After the clock is set, so the objects are placed for this frame's time.
    show_.updateObjects(seconds);
    putCameraIntoDirector();
    updateTexts();
    return !quit_;
}

// The view and up vectors are derived from the same orientation that is handed over, so the
// director's pose agrees with itself.
void ExploreSession::putCameraIntoDirector() {
    SceneDirector& director = show_.director;
    director.position = director.eyePoint = camera_.position;
    director.orientation = camera_.orientation;
    director.viewDirection = camera_.forward();
    director.upVector = camera_.up();
}

void ExploreSession::captureKey() {
    flight_.capture(camera_.position, camera_.orientation);
    const float time = flight_.track()[flight_.keyCount() - 1].time;
    SafeWrite written;
    // The whole flight is written each time, so one success also saves keys that an earlier
    // failure left in memory.
    keysUnwritten_ = !writeFileSafely(flightPath_, flight_.sceneText(), &written);
    // Every new key asks for a fresh warning; an ESC pressed before it no longer counts.
    escapePressed_ = false;
    if (keysUnwritten_)
        snprintf(messageText_, sizeof messageText_, "key %zu kept, but %s", flight_.keyCount(), written.error.c_str());
    else if (!written.keptAs.empty())
        snprintf(messageText_, sizeof messageText_, "key %zu at %g s written to %s; the file that was there is %s",
                 flight_.keyCount(), time, flightPath_.c_str(), written.keptAs.c_str());
    else
        snprintf(messageText_, sizeof messageText_, "key %zu at %g s written to %s", flight_.keyCount(), time,
                 flightPath_.c_str());
}

void ExploreSession::leave() {
    // Keys that are only in memory are not dropped on one key press.
    if (keysUnwritten_ && !escapePressed_) {
        escapePressed_ = true;
        snprintf(messageText_, sizeof messageText_, "%zu keys are not written to %s: ESC again drops them",
                 flight_.keyCount(), flightPath_.c_str());
        return;
    }
    quit_ = true;
}

void ExploreSession::togglePlaying() {
    SceneDirector& director = show_.director;
    if (playing_) {
        playing_ = false;
        // Playing moved camera_ along the flight; the author goes on from where P was pressed.
        camera_ = beforePlaying_;
        director.cameraTrack = sceneTrack_;
        director.sceneEnded = false;
        snprintf(messageText_, sizeof messageText_, "flight stopped");
        return;
    }
    // Tested before anything is changed, so a refusal leaves the scene's track and the camera
    // alone.
    if (!flight_.track().evaluable()) {
        snprintf(messageText_, sizeof messageText_, "capture two keys (C) before playing");
        return;
    }
    beforePlaying_ = camera_;
    director.cameraTrack = flight_.track();
    director.sceneEnded = false;
    sceneClock.seconds = 0.0f;
    playing_ = true;
    snprintf(messageText_, sizeof messageText_, "playing %zu keys (P stops)", flight_.keyCount());
}

void ExploreSession::jumpToNextBody() {
    // Tries each body at most once, going on from the last one and wrapping round. With no bodies
    // the loop never runs, so the remainder by size is not reached.
    for (size_t tried = 0; tried < bodies_.size(); ++tried) {
        const Body& body = bodies_[nextBody_];
        nextBody_ = (nextBody_ + 1) % bodies_.size();
        if (body.object->name[0] == '\0') continue;
        // The distance grows with the body: a radius of 10 gives 30 for a kind that begins with
        // 's', and 450 for the others.
        camera_.approach(body.object->position, body.kind[0] == 's' ? body.radius * 3.0f : body.radius * 40.0f + 50.0f);
        snprintf(messageText_, sizeof messageText_, "at %s %s", body.kind, body.object->name);
        return;
    }
    snprintf(messageText_, sizeof messageText_, "no named body in this world");
}

void ExploreSession::updateTexts() {
    char form[100];
    formatVec3(form, sizeof form, camera_.position);
    snprintf(positionText_, sizeof positionText_, "position %s", form);
    formatQuat(form, sizeof form, camera_.orientation);
    snprintf(orientationText_, sizeof orientationText_, "quaternion %s", form);
    const Body* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const Body& body : bodies_) {
        const float d = distanceToBody(body, camera_.position);
        // The first body is taken whatever its distance; on a tie the earlier one stays.
        if (nearest == nullptr || d < nearestDistance) {
            nearest = &body;
            nearestDistance = d;
        }
    }
    if (nearest != nullptr)
        snprintf(nearestText_, sizeof nearestText_, "nearest %s %s at %.1f", nearest->kind,
                 nearest->object->name[0] != '\0' ? nearest->object->name : "(unnamed)", nearestDistance);
    else
        snprintf(nearestText_, sizeof nearestText_, "no body in this world");
    snprintf(statusText_, sizeof statusText_, "speed %g/s  %zu keys, %g s apart  ships at %g s%s", camera_.speed(),
             flight_.keyCount(), flight_.step(), objectTime_, mouseLook_ ? "  mouse look" : "");
}

void ExploreSession::fillLines(AuthorLines& lines) const {
    lines.add(positionText_);
    lines.add(orientationText_);
    lines.add(nearestText_);
    lines.add(statusText_);
    // Stays up until another action replaces it, unlike the lines above, which updateTexts
    // rewrites each frame.
    lines.add(messageText_);
    if (showHelp_)
        for (const char* help : kHelpKeys) lines.add(help);
}

}  // namespace vantor
