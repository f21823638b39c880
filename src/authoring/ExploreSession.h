#pragma once
// Explore mode: the world drawn as the show draws it, seen from a free camera that the author flies
// with keys and the mouse. Keys capture the camera's pose into a scene file (a file the session did not
// make is kept as NAME.bak at the first key), and play the flight so far from its start; keys that could
// not be written are not dropped without a warning. The lines over the picture say where the camera is,
// in the keyframes' own forms, and what body is nearest.
#include <string>
#include <vector>

#include "authoring/FlightCapture.h"
#include "authoring/FreeCamera.h"
#include "objects/Bodies.h"
#include "platform/InputEvent.h"
#include "render/AuthorLines.h"
#include "show/ShowSequence.h"

namespace vantor {

// Where explore mode writes its keys: the file named (--flight), else flight.txt in the world's scene
// folder of the data folder played (--dir), else in the current folder.
std::string flightFilePath(const std::string& namedFile, const std::string& dataFolder, const World* world);

class ExploreSession {
public:
    // Captured keys go to the scene file at `flightPath`, `step` seconds apart (0: the default step).
    ExploreSession(ShowSequence& sequence, std::string flightPath, float step);

    // Takes the camera from the director's pose and the bodies from the active world and the scene's
    // ships; the ships stand where the scene has them at its current clock.
    void begin();
    // After the show took a data set loaded again: the bodies are the new data's; camera and flight stay.
    void dataReloaded();
    void handle(const platform::InputEvent& event);
    // One frame: the flight played or the free camera flown, the objects moved at the chosen scene time,
    // and the camera handed to the director for drawing. False once the author asked to leave.
    bool frame(double seconds);
    bool leaving() const { return quit_; }
    // The pointer is to go back to the window's centre (mouse look is on).
    bool wantsRecentre() const { return mouseLook_; }
    // The camera's lines, and the help while it is shown.
    void fillLines(AuthorLines& lines) const;

    const FreeCamera& camera() const { return camera_; }
    const FlightCapture& flight() const { return flight_; }

private:
    void collectBodies();
    void captureKey();
    void leave();
    void togglePlaying();
    void jumpToNextBody();
    void putCameraIntoDirector();
    void updateTexts();

    ShowSequence& show_;
    std::string flightPath_;
    FreeCamera camera_;
    FreeCamera beforePlaying_;
    FlightCapture flight_;
    KeyframeTrack sceneTrack_;  // the scene's own camera track, put back when a played flight ends
    bool playing_ = false;
    bool quit_ = false;
    bool keysUnwritten_ = false;  // the last capture could not be written: the keys are only in memory
    bool escapePressed_ = false;  // once since then, and warned
    bool mouseLook_ = false;
    bool showHelp_ = true;
    float objectTime_ = 0.0f;  // scene seconds at which the scene's ships stand
    float mouseX_ = 0.0f, mouseY_ = 0.0f;
    bool held_[256] = {};
    std::vector<Body> bodies_;
    size_t nextBody_ = 0;
    char positionText_[128] = {};
    char orientationText_[128] = {};
    char nearestText_[128] = {};
    char statusText_[200] = {};
    char messageText_[512] = {};
};

}  // namespace vantor
