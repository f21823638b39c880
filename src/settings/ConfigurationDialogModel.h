#pragma once
// What the configuration dialog does, without any toolkit: the state of every control, which control
// enables which, and what each command does to the process-wide settings. A view shows this state,
// reports the user's actions back, and shows the state again.
#include <map>
#include <string>
#include <vector>

#include "platform/DialogControls.h"
#include "settings/DisplayModeList.h"
#include "settings/TextTable.h"

namespace vantor {

// The dialog's vocabulary, named here as the model's own.
using platform::dialog::ControlState;
using platform::dialog::DialogOutcome;
using platform::dialog::ListState;
using platform::dialog::TrackBarState;

class ConfigurationDialogModel final : public platform::DialogLogic {
public:
    // webAddress is offered (the Visit button shown) only when it is an http or https address.
    ConfigurationDialogModel(const TextTable& text, std::vector<DisplayMode> reportedModes, DisplayMode desktopMode,
                             std::string webAddress);

    // Sets every label and fills the controls from the settings.
    void open();
    DialogOutcome press(int control) override;
    // Every move (line and page steps, the ends, the thumb) sets the value and label from the position.
    void scroll(int trackBar, int code, int position) override;
    void select(int list, int index) override;

    const std::string& caption() const override { return caption_; }
    const ControlState& control(int id) const override;
    const ListState& list(int id) const override;
    const TrackBarState& trackBar(int id) const override;
    const std::string& webAddress() const override { return webAddress_; }
    std::string aboutCaption() const override;
    const std::string& aboutLine(int index) const override { return text_.aboutLine(index); }
    std::string storeFailureText() const override;

private:
    void fillControls();
    void fillModeList();
    void selectMode(const DisplayMode& mode);
    void applyEnableRules();
    void writePercentLabels();
    DialogOutcome storeAndClose();

    const TextTable& text_;
    std::vector<DisplayMode> reportedModes_;
    DisplayMode desktopMode_;
    std::string webAddress_;
    std::string caption_;
    std::map<int, ControlState> controls_;
    std::map<int, ListState> lists_;
    std::map<int, TrackBarState> trackBars_;
};

// Labels carry their access key as "&" before its letter ("&&" is a plain "&"); a title shows none.
std::string withoutAccessKey(const std::string& text);

// "%s (%d%%)": the label, a space and the number in parentheses with a percent sign.
std::string percentLabel(const std::string& label, int percent);

}  // namespace vantor
