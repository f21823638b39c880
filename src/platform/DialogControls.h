#pragma once
// The configuration dialog's controls as its logic describes them and a view shows them. The logic
// (settings/ConfigurationDialogModel) implements DialogLogic; the view only reads the state and
// reports what the user did.
#include <string>
#include <vector>

namespace vantor::platform {
namespace dialog {

// The dialog's controls by their identifiers.
enum DialogControl : int {
    kOkButton = 1,
    kCancelButton = 2,
    kModeList = 1000,
    kUseDesktopBox = 1001,
    kEnableMusicBox = 1003,
    kShowTimeBox = 1004,
    kRestoreDefaultsButton = 1006,
    kVisitButton = 1007,
    kAboutButton = 1008,
    kMouseExitBox = 1011,
    kVolumeLabel = 1017,
    kGalaxyBox = 1023,
    kVolumeBar = 1026,
    kShowFpsBox = 1027,
    kVSyncBox = 1028,
    kGammaBar = 1029,
    kBrightnessLabel = 1030,
    kDefGammaBox = 1032,
    kSpeedList = 1033,
    kVisitLabel = 1035,
    kWideScreenBox = 1036,
    kClock12Radio = 1037,
    kClock24Radio = 1038,
    kVideoModeGroup = 1040,
    kOptionsGroup = 1041,
    kGammaGroup = 1042,
    kSoundGroup = 1043,
    kProductsGroup = 1044,
    kSceneGroup = 1046,
    kCameraSpeedLabel = 1047,
};

// How a track bar was moved.
enum TrackBarCode : int {
    kLineUp = 0,
    kLineDown = 1,
    kPageUp = 2,
    kPageDown = 3,
    kThumbPosition = 4,
    kThumbTrack = 5,
    kTop = 6,
    kBottom = 7,
    kEndTrack = 8,
};

struct ControlState {
    std::string text;  // label, caption or static text
    bool enabled = true;
    bool visible = true;
    bool checked = false;
};

struct ListState {
    std::vector<std::string> items;
    int selection = -1;  // -1: nothing selected
};

struct TrackBarState {
    int minimum = 0;
    int maximum = 100;
    int pageSize = 10;
    int position = 0;
    int lineSize = 1;  // an arrow key's step
};

enum class DialogOutcome {
    StaysOpen,
    Stored,       // OK: the settings are stored; close
    StoreFailed,  // OK, but the settings file could not be written; the dialog stays open
    Cancelled,    // close, nothing stored
    ShowAbout,
    OpenWebPage,  // open webAddress() with the desktop's default handler
};

}  // namespace dialog

class DialogLogic {
public:
    virtual ~DialogLogic() = default;
    // A button, check box or radio button was pressed.
    virtual dialog::DialogOutcome press(int control) = 0;
    // A track bar moved to position, by the given kind of move (a TrackBarCode).
    virtual void scroll(int trackBar, int code, int position) = 0;
    virtual void select(int list, int index) = 0;

    virtual const std::string& caption() const = 0;
    virtual const dialog::ControlState& control(int id) const = 0;
    virtual const dialog::ListState& list(int id) const = 0;
    virtual const dialog::TrackBarState& trackBar(int id) const = 0;
    virtual const std::string& webAddress() const = 0;
    virtual std::string aboutCaption() const = 0;
    virtual const std::string& aboutLine(int index) const = 0;
    // What to tell the user when OK could not store the settings.
    virtual std::string storeFailureText() const = 0;
};

}  // namespace vantor::platform
