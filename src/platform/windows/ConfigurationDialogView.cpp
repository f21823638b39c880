#include "platform/ConfigurationDialogView.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
// clang-format on

#include <map>
#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "platform/windows/WideText.h"

namespace vantor::platform {
namespace {

using namespace dialog;

constexpr int kConfigurationTemplate = 115;
constexpr int kAboutTemplate = 105;
constexpr int kFirstAboutLine = 1049;
constexpr int kAboutLineCount = 7;
constexpr UINT kWesternCodePage = 1252;

// How the view writes a control's state; the ids and kinds are those of template 115.
enum class Kind { Caption, Box, List, TrackBar };

struct ControlKind {
    int id;
    Kind kind;
};

// In the template's order, group by group.
const ControlKind kControls[] = {
    {kVideoModeGroup, Kind::Caption},  {kModeList, Kind::List},         {kUseDesktopBox, Kind::Box},
    {kVSyncBox, Kind::Box},            {kGammaGroup, Kind::Caption},     {kGammaBar, Kind::TrackBar},
    {kBrightnessLabel, Kind::Caption}, {kDefGammaBox, Kind::Box},        {kSoundGroup, Kind::Caption},
    {kEnableMusicBox, Kind::Box},      {kVolumeBar, Kind::TrackBar},     {kVolumeLabel, Kind::Caption},
    {kOptionsGroup, Kind::Caption},    {kShowTimeBox, Kind::Box},        {kClock12Radio, Kind::Box},
    {kClock24Radio, Kind::Box},        {kShowFpsBox, Kind::Box},         {kMouseExitBox, Kind::Box},
    {kSceneGroup, Kind::Caption},      {kGalaxyBox, Kind::Box},          {kCameraSpeedLabel, Kind::Caption},
    {kSpeedList, Kind::List},          {kWideScreenBox, Kind::Box},      {kProductsGroup, Kind::Caption},
    {kVisitLabel, Kind::Caption},      {kVisitButton, Kind::Caption},    {kAboutButton, Kind::Caption},
    {kRestoreDefaultsButton, Kind::Caption}, {kOkButton, Kind::Caption}, {kCancelButton, Kind::Caption},
};

struct DialogView {
    explicit DialogView(DialogLogic& dialogLogic) : logic(dialogLogic) {}
    DialogLogic& logic;
    HWND window = nullptr;
    std::map<int, std::wstring> shownTexts;
    std::map<int, std::vector<std::string>> shownItems;
};

// The text table is UTF-8; a language file in the Western Windows code page is shown in that code page
// (the process code page may itself be UTF-8).
std::wstring wide(const std::string& text) {
    const int size = static_cast<int>(text.size());
    if (text.empty() || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0) > 0)
        return widened(text);
    const int length = MultiByteToWideChar(kWesternCodePage, 0, text.data(), size, nullptr, 0);
    std::wstring result(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(kWesternCodePage, 0, text.data(), size, result.data(), length);
    return result;
}

void setText(DialogView& view, int id, const std::string& text) {
    std::wstring shown = wide(text);
    auto known = view.shownTexts.find(id);
    if (known != view.shownTexts.end() && known->second == shown) return;
    SetDlgItemTextW(view.window, id, shown.c_str());
    view.shownTexts[id] = std::move(shown);
}

void showList(DialogView& view, HWND control, int id) {
    const ListState& list = view.logic.list(id);
    std::vector<std::string>& listed = view.shownItems[id];
    if (listed != list.items) {
        SendMessageW(control, CB_RESETCONTENT, 0, 0);
        for (const std::string& item : list.items)
            SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(item).c_str()));
        listed = list.items;
    }
    SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(list.selection), 0);
}

// The logic's position is shown again after every move, so the thumb stands where the value is.
void showTrackBar(DialogView& view, HWND control, int id) {
    const TrackBarState& bar = view.logic.trackBar(id);
    SendMessageW(control, TBM_SETRANGEMIN, FALSE, bar.minimum);
    SendMessageW(control, TBM_SETRANGEMAX, FALSE, bar.maximum);
    SendMessageW(control, TBM_SETLINESIZE, 0, bar.lineSize);
    SendMessageW(control, TBM_SETPAGESIZE, 0, bar.pageSize);
    SendMessageW(control, TBM_SETPOS, TRUE, bar.position);
}

// Writes the logic's state into every control; none of these calls notifies the dialog again.
void sync(DialogView& view) {
    SetWindowTextW(view.window, wide(view.logic.caption()).c_str());
    for (const ControlKind& entry : kControls) {
        HWND control = GetDlgItem(view.window, entry.id);
        if (control == nullptr) continue;
        const ControlState& state = view.logic.control(entry.id);
        switch (entry.kind) {
            case Kind::Box:
                CheckDlgButton(view.window, entry.id, state.checked ? BST_CHECKED : BST_UNCHECKED);
                setText(view, entry.id, state.text);
                break;
            case Kind::Caption: setText(view, entry.id, state.text); break;
            case Kind::List: showList(view, control, entry.id); break;
            case Kind::TrackBar: showTrackBar(view, control, entry.id); break;
        }
        // Focus must not stay on a control that is about to be disabled or hidden.
        if ((!state.enabled || !state.visible) && GetFocus() == control)
            SendMessageW(view.window, WM_NEXTDLGCTL, 0, FALSE);
        EnableWindow(control, state.enabled);
        ShowWindow(control, state.visible ? SW_SHOWNA : SW_HIDE);
    }
}

void showError(HWND owner, const std::string& text) {
    MessageBoxW(owner, wide(text).c_str(), L"Vantor 3D", MB_OK | MB_ICONERROR);
}

INT_PTR CALLBACK aboutProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            const DialogLogic& logic = *reinterpret_cast<const DialogLogic*>(lParam);
            SetWindowTextW(window, wide(logic.aboutCaption()).c_str());
            for (int i = 0; i < kAboutLineCount; ++i)
                SetDlgItemTextW(window, kFirstAboutLine + i, wide(logic.aboutLine(i)).c_str());
            SetDlgItemTextW(window, IDOK, wide(logic.control(kOkButton).text).c_str());
            return TRUE;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(window, LOWORD(wParam));
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

void showAbout(DialogView& view) {
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kAboutTemplate), view.window, aboutProc,
                    reinterpret_cast<LPARAM>(&view.logic));
}

void openWebPage(DialogView& view) {
    // The logic offers only http and https addresses; the system's browser opens them.
    const std::wstring address = wide(view.logic.webAddress());
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(view.window, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32) showError(view.window, view.logic.webAddress());
}

void onOk(DialogView& view) {
    // A store that fails says why on standard error; the user gets one box, the dialog's own.
    allowDesktopMessageBoxes(false);
    const DialogOutcome outcome = view.logic.press(kOkButton);
    allowDesktopMessageBoxes(true);
    if (outcome == DialogOutcome::Stored) {
        EndDialog(view.window, 1);
        return;
    }
    sync(view);
    if (outcome == DialogOutcome::StoreFailed) showError(view.window, view.logic.storeFailureText());
}

void onPressed(DialogView& view, int id) {
    HWND control = GetDlgItem(view.window, id);
    // A radio button reports both being chosen and, in a group, its neighbour's change: only the
    // one now checked counts.
    if (control != nullptr && (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
        IsDlgButtonChecked(view.window, id) != BST_CHECKED)
        return;
    const DialogOutcome outcome = view.logic.press(id);
    sync(view);
    if (outcome == DialogOutcome::ShowAbout) showAbout(view);
    if (outcome == DialogOutcome::OpenWebPage) openWebPage(view);
}

void onCommand(DialogView& view, int id, int code) {
    switch (id) {
        case IDOK:
            onOk(view);
            return;
        case IDCANCEL:  // the Cancel button, Escape and the window's close box
            view.logic.press(kCancelButton);
            EndDialog(view.window, 2);
            return;
        default:
            break;
    }
    if (code == CBN_SELCHANGE) {
        const auto index = SendDlgItemMessageW(view.window, id, CB_GETCURSEL, 0, 0);
        view.logic.select(id, static_cast<int>(index));
        sync(view);
    } else if (code == BN_CLICKED) {
        onPressed(view, id);
    }
}

void onTrackBarMoved(DialogView& view, HWND control, int code) {
    const auto position = SendMessageW(control, TBM_GETPOS, 0, 0);
    // The system's notification codes are the ones the logic knows: the arrow keys' line steps, Home
    // and End as well as page steps and drags.
    view.logic.scroll(GetDlgCtrlID(control), code, static_cast<int>(position));
    sync(view);
}

INT_PTR CALLBACK configurationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* view = reinterpret_cast<DialogView*>(GetWindowLongPtrW(window, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            view = reinterpret_cast<DialogView*>(lParam);
            SetWindowLongPtrW(window, DWLP_USER, lParam);
            view->window = window;
            sync(*view);
            return TRUE;
        case WM_COMMAND:
            if (view == nullptr) return FALSE;
            onCommand(*view, LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        case WM_HSCROLL:
            if (view == nullptr || lParam == 0) return FALSE;
            onTrackBarMoved(*view, reinterpret_cast<HWND>(lParam), LOWORD(wParam));
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

int showConfigurationDialog(DialogLogic& logic, NativeWindowHandle parentWindow) {
    INITCOMMONCONTROLSEX controls;
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_BAR_CLASSES;
    InitCommonControlsEx(&controls);

    // The window Windows names (its Screen Saver Settings) owns the dialog; a number that names no
    // window gives a dialog of its own.
    HWND owner = reinterpret_cast<HWND>(static_cast<uintptr_t>(parentWindow));
    if (owner != nullptr && !IsWindow(owner)) owner = nullptr;

    DialogView view(logic);
    const INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kConfigurationTemplate), owner,
                                           configurationProc, reinterpret_cast<LPARAM>(&view));
    if (result == -1 || result == 0) return 0;
    return result == 1 ? 1 : 2;
}

}  // namespace vantor::platform
