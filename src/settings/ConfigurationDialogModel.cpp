/*
 * Keeps the settings dialog's state in maps keyed by control id and turns user actions into
 * changes of the global settings record. open sets the labels, then fillControls copies the
 * settings into boxes, lists and bars. After that, press, scroll and select take the user's
 * actions: check boxes and track bars write to settings at once, while the chosen mode, speed step
 * and clock style stay in the controls until storeAndClose collects them. That method alone calls
 * saveRegistry, so the dialog stores nothing before OK. Restore Defaults replaces the record and
 * runs fillControls again.
 */
#include "settings/ConfigurationDialogModel.h"

#include <algorithm>
#include <cstdio>

#include "settings/Settings.h"
#include "settings/SettingsStore.h"

namespace vantor {

using namespace platform::dialog;
namespace {

struct LabelKey {
    int control;
    const char* key;
};

// Every control's label, set when the dialog opens.
const LabelKey kLabels[] = {
    {kVideoModeGroup, "video_mode_selection"},
    {kUseDesktopBox, "use_desktop_settings"},
    {kVSyncBox, "vsync"},
    {kGammaGroup, "gamma_control"},
    {kBrightnessLabel, "brightness"},
    {kDefGammaBox, "use_by_default"},
    {kOptionsGroup, "options"},
    {kShowTimeBox, "show_time"},
    {kClock12Radio, "12h_style"},
    {kClock24Radio, "24h_style"},
    {kShowFpsBox, "show_fps"},
    {kMouseExitBox, "exit_on_mouse_move"},
    {kSoundGroup, "sound_control"},
    {kEnableMusicBox, "enable_music"},
    {kVolumeLabel, "volume"},
    {kSceneGroup, "scene_options"},
    {kGalaxyBox, "enable_galaxy_scenes"},
    {kCameraSpeedLabel, "camera_speed"},
    {kWideScreenBox, "wide_screen"},
    {kProductsGroup, "products"},
    {kVisitLabel, "visit_our_official_web-site"},
    {kVisitButton, "visit..."},
    {kRestoreDefaultsButton, "restore_defaults"},
    {kOkButton, "ok"},
    {kCancelButton, "cancel"},
};

// The member pointer lets fillControls and press handle the boxes in one loop, without a case for
// each in the switch.
struct CheckBox {
    int control;
    bool Settings::*field;
};

// The check boxes and the setting each one toggles.
const CheckBox kCheckBoxes[] = {
    {kUseDesktopBox, &Settings::UseDesktop}, {kEnableMusicBox, &Settings::EnableMusic},
    {kShowTimeBox, &Settings::ShowClock},    {kDefGammaBox, &Settings::DefGamma},
    {kMouseExitBox, &Settings::MouseExit},   {kGalaxyBox, &Settings::Galaxy},
    {kShowFpsBox, &Settings::ShowFPS},       {kVSyncBox, &Settings::VSync},
    {kWideScreenBox, &Settings::WideScreen},
};

// One entry for each camera speed step the store reads (0 to 3).
const char* const kSpeedKeys[] = {"speed_0", "speed_1", "speed_2", "speed_3"};

bool isOfferedAddress(const std::string& address) {
    return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

int clampToRange(int value, const TrackBarState& bar) { return std::clamp(value, bar.minimum, bar.maximum); }

DisplayMode storedMode() {
    DisplayMode stored;
    stored.width = static_cast<int>(settings.Width);
    stored.height = static_cast<int>(settings.Height);
    stored.bitsPerPixel = static_cast<int>(settings.Depth);
    return stored;
}

}  // namespace

// An "&" is skipped and the character after it is copied unexamined, so "Save && E&xit" becomes
// "Save & Exit". A single "&" at the very end has no letter to mark and stays.
std::string withoutAccessKey(const std::string& text) {
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;  // "&&" stands for one "&"
        shown += text[i];
    }
    return shown;
}

// For example, "Volume" and 75 give "Volume (75%)".
std::string percentLabel(const std::string& label, int percent) {
    char number[32];
    snprintf(number, sizeof number, " (%d%%)", percent);
    return label + number;
}

// Only a reference to `text` is kept, so the table must outlive the model. An address that is not
// offered is stored as an empty string, which open and press test for.
ConfigurationDialogModel::ConfigurationDialogModel(const TextTable& text, std::vector<DisplayMode> reportedModes,
                                                   DisplayMode desktopMode, std::string webAddress)
    : text_(text),
      reportedModes_(std::move(reportedModes)),
      desktopMode_(desktopMode),
      webAddress_(isOfferedAddress(webAddress) ? std::move(webAddress) : std::string()) {
    // Indexing creates the empty entries; select ignores an id that is not in the map.
    for (int id : {kModeList, kSpeedList}) lists_[id];
    trackBars_[kVolumeBar] = TrackBarState{1, 100, 10, 1};
    trackBars_[kGammaBar] = TrackBarState{0, 100, 10, 0};
}

void ConfigurationDialogModel::open() {
    caption_ = withoutAccessKey(text_.text("screensaver_configuration"));
    // The volume and brightness labels get their bare text here. writePercentLabels, reached
    // through fillControls, then replaces it, so fillControls has to come after this loop.
    for (const LabelKey& label : kLabels) controls_[label.control].text = text_.text(label.key);
    controls_[kAboutButton].text = text_.text("about") + "...";
    controls_[kVisitLabel].visible = controls_[kVisitButton].visible = !webAddress_.empty();
    fillControls();
}

void ConfigurationDialogModel::fillControls() {
    // Values beyond the bars' ranges (a hand-edited store) are shown, and stored again, at the nearest end.
    settings.Gamma = std::min(settings.Gamma, 100u);
    // Capping first also keeps the casts to int further down from meeting a value beyond the int
    // range.
    settings.Volume = std::min(settings.Volume, 100u);
    fillModeList();
    // Selecting the stored mode first adds it to the list if the display does not offer it, so the
    // user can still pick it after the desktop mode has taken over the selection.
    selectMode(storedMode());
    if (settings.UseDesktop) selectMode(desktopMode_);

    ListState& speeds = lists_[kSpeedList];
    speeds.items.clear();
    for (const char* key : kSpeedKeys) speeds.items.push_back(text_.text(key));
    // A stored step of 3 selects index 3; a stored 7 selects nothing.
    speeds.selection = settings.TimeScale < speeds.items.size() ? static_cast<int>(settings.TimeScale) : -1;

    for (const CheckBox& box : kCheckBoxes) controls_[box.control].checked = settings.*box.field;
    controls_[kClock12Radio].checked = settings.Hrs12;
    controls_[kClock24Radio].checked = !settings.Hrs12;
    applyEnableRules();
    writePercentLabels();

    TrackBarState& volume = trackBars_[kVolumeBar];
    volume.position = clampToRange(static_cast<int>(settings.Volume), volume);
    TrackBarState& gamma = trackBars_[kGammaBar];
    gamma.position = clampToRange(static_cast<int>(settings.Gamma), gamma);
}

void ConfigurationDialogModel::fillModeList() {
    ListState& modes = lists_[kModeList];
    modes.items.clear();
    for (const DisplayMode& mode : listableDisplayModes(reportedModes_))
        modes.items.push_back(formatDisplayMode(mode, text_.text("bits")));
    // The items were rebuilt, so an index from before may now mean another mode.
    modes.selection = -1;
}

// A mode the display does not offer is shown as what it is, at the end of the list, rather than as
// the nearest one: OK then stores what was stored unless the user picks another.
void ConfigurationDialogModel::selectMode(const DisplayMode& mode) {
    ListState& modes = lists_[kModeList];
    const std::string offered = formatDisplayMode(mode, text_.text("bits"));
    const std::string notOffered = offered + " (" + text_.text("not_offered") + ")";
    // Both spellings are searched, so an entry added by an earlier call is found again and not
    // added twice.
    auto found = std::find_if(modes.items.begin(), modes.items.end(),
                              [&](const std::string& item) { return item == offered || item == notOffered; });
    // Inserting may reallocate the vector, so `found` takes the iterator that insert returns.
    if (found == modes.items.end()) found = modes.items.insert(modes.items.end(), notOffered);
    modes.selection = static_cast<int>(found - modes.items.begin());
}

// The rules read settings and not the controls, so the record must be up to date before this is
// called.
void ConfigurationDialogModel::applyEnableRules() {
    controls_[kModeList].enabled = !settings.UseDesktop;
    controls_[kVolumeBar].enabled = controls_[kVolumeLabel].enabled = settings.EnableMusic;
    controls_[kGammaBar].enabled = controls_[kBrightnessLabel].enabled = !settings.DefGamma;
    controls_[kClock12Radio].enabled = controls_[kClock24Radio].enabled = settings.ShowClock;
}

void ConfigurationDialogModel::writePercentLabels() {
    controls_[kVolumeLabel].text = percentLabel(text_.text("volume"), static_cast<int>(settings.Volume));
    // Gamma is held 50 below the percentage shown: 0 reads as 50%, 50 as 100% and 100 as 150%.
    controls_[kBrightnessLabel].text = percentLabel(text_.text("brightness"), static_cast<int>(settings.Gamma) + 50);
}

DialogOutcome ConfigurationDialogModel::press(int control) {
    for (const CheckBox& box : kCheckBoxes) {
        if (box.control != control) continue;
        // The setting is flipped first and the box copies it, so the display follows the record.
        settings.*box.field = !(settings.*box.field);
        controls_[control].checked = settings.*box.field;
        applyEnableRules();
        // The greyed list then shows the mode that will be used. Clearing the box leaves this
        // selection in place.
        if (control == kUseDesktopBox && settings.UseDesktop) selectMode(desktopMode_);
        return DialogOutcome::StaysOpen;
    }
    switch (control) {
        case kClock12Radio:
        case kClock24Radio:
            // Only the buttons change here; Hrs12 is written by storeAndClose.
            controls_[kClock12Radio].checked = control == kClock12Radio;
            controls_[kClock24Radio].checked = control == kClock24Radio;
            return DialogOutcome::StaysOpen;
        case kRestoreDefaultsButton:
            // This replaces the whole record in memory, so the controls must be refilled from it.
            settings = defaultSettings;
            fillControls();
            return DialogOutcome::StaysOpen;
        case kVisitButton:
            return webAddress_.empty() ? DialogOutcome::StaysOpen : DialogOutcome::OpenWebPage;
        case kAboutButton:
            return DialogOutcome::ShowAbout;
        case kOkButton:
            return storeAndClose();
        case kCancelButton:
            return DialogOutcome::Cancelled;
        default:
            return DialogOutcome::StaysOpen;
    }
}

DialogOutcome ConfigurationDialogModel::storeAndClose() {
    const ListState& modes = lists_[kModeList];
    DisplayMode chosen;
    // The mode is read back from the item's text: "1920 x 1080 32 bits" gives 1920, 1080 and 32,
    // and a "not offered" suffix does not matter. Without a selection the stored size and depth
    // stay as they are.
    if (modes.selection >= 0 && parseDisplayMode(modes.items[modes.selection], chosen)) {
        settings.Width = static_cast<uint32_t>(chosen.width);
        settings.Height = static_cast<uint32_t>(chosen.height);
        settings.Depth = static_cast<uint32_t>(chosen.bitsPerPixel);
    }
    // No speed selected (a stored step the list does not offer) keeps the stored step.
    const ListState& speeds = lists_[kSpeedList];
    if (speeds.selection >= 0) settings.TimeScale = static_cast<uint32_t>(speeds.selection);
    settings.Hrs12 = controls_[kClock12Radio].checked;
    // settings already holds the new values at this point, even if saving fails.
    return saveRegistry() ? DialogOutcome::Stored : DialogOutcome::StoreFailed;
}

void ConfigurationDialogModel::scroll(int trackBar, int code, int position) {
    if (code == kEndTrack) return;  // the end of a drag, which moved nothing itself
    auto bar = trackBars_.find(trackBar);
    if (bar == trackBars_.end()) return;
    // Clamped before it is copied to settings, so the bar, the record and the label agree on one
    // value.
    bar->second.position = clampToRange(position, bar->second);
    uint32_t value = static_cast<uint32_t>(bar->second.position);
    if (trackBar == kVolumeBar) settings.Volume = value;
    if (trackBar == kGammaBar) settings.Gamma = value;
    writePercentLabels();
}

void ConfigurationDialogModel::select(int list, int index) {
    auto found = lists_.find(list);
    if (found == lists_.end()) return;
    ListState& state = found->second;
    // An index of -1 clears the selection. With the four speed steps, -1 to 3 are accepted and 4
    // is ignored. The size is cast to int because -1 would otherwise be compared as a huge
    // unsigned number.
    if (index >= -1 && index < static_cast<int>(state.items.size())) state.selection = index;
}

const ControlState& ConfigurationDialogModel::control(int id) const {
    // Static because a reference to it is returned. Using find keeps a query for an unknown id
    // from adding an entry.
    static const ControlState none;
    auto found = controls_.find(id);
    return found == controls_.end() ? none : found->second;
}

const ListState& ConfigurationDialogModel::list(int id) const {
    static const ListState none;
    auto found = lists_.find(id);
    return found == lists_.end() ? none : found->second;
}

const TrackBarState& ConfigurationDialogModel::trackBar(int id) const {
    static const TrackBarState none;
    auto found = trackBars_.find(id);
    return found == trackBars_.end() ? none : found->second;
}

std::string ConfigurationDialogModel::aboutCaption() const { return withoutAccessKey(text_.text("about")); }

std::string ConfigurationDialogModel::storeFailureText() const {
    return text_.text("settings_not_stored") + " " + settingsFilePath();
}

}  // namespace vantor
