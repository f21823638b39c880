#include "platform/windows/TextBox.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "platform/windows/WideText.h"

namespace vantor::platform {
namespace {

constexpr int kTextId = 100;
constexpr int kPointSize = 9;

struct TextBox {
    std::wstring caption;
    std::wstring text;  // with CR LF, as the edit control wants
    HFONT font = nullptr;
};

int scaled(int pixelsAt96, int dpi) { return MulDiv(pixelsAt96, dpi, 96); }

// A template with no controls: they are made once the font is known, sized to the text.
std::vector<WORD> emptyTemplate() {
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD) + 3, 0);
    auto* dialog = reinterpret_cast<DLGTEMPLATE*>(words.data());
    dialog->style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    return words;  // no menu, the standard class, no title: the three words after the header
}

void layOut(HWND window, TextBox& box) {
    HDC screen = GetDC(window);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    box.font = CreateFontW(-MulDiv(kPointSize, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, FIXED_PITCH | FF_MODERN,
                           L"Consolas");
    HGDIOBJ previous = SelectObject(screen, box.font);
    RECT needed = {0, 0, 0, 0};
    DrawTextW(screen, box.text.c_str(), -1, &needed, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    TEXTMETRICW metrics;
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(window, screen);

    const int margin = scaled(10, dpi);
    const int buttonWidth = scaled(88, dpi);
    const int buttonHeight = scaled(26, dpi);
    // The edit control's border and inner margins, and a character and a line to spare.
    const int frame = 2 * GetSystemMetrics(SM_CXEDGE) + 2 * metrics.tmAveCharWidth;
    int textWidth = needed.right + frame + metrics.tmAveCharWidth;
    int textHeight = needed.bottom + frame + metrics.tmHeight;

    // As large as the text, but never larger than the screen's work area: there the text scrolls.
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    RECT outside = {0, 0, 0, 0};
    AdjustWindowRectEx(&outside, style, FALSE, 0);
    const int widest = (work.right - work.left) - (outside.right - outside.left) - 2 * margin;
    const int tallest = (work.bottom - work.top) - (outside.bottom - outside.top) - 3 * margin - buttonHeight;
    DWORD scrolling = 0;
    if (textHeight > tallest) {
        scrolling |= WS_VSCROLL | ES_AUTOVSCROLL;
        textWidth += GetSystemMetrics(SM_CXVSCROLL);
    }
    if (textWidth > widest) scrolling |= WS_HSCROLL | ES_AUTOHSCROLL;
    textWidth = std::min(textWidth, widest);
    textHeight = std::min(textHeight, tallest);

    HWND text = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_READONLY | scrolling, margin,
                                margin, textWidth, textHeight, window, reinterpret_cast<HMENU>(kTextId), nullptr, nullptr);
    // The font first, so the text is laid out in it; then shown from its first line.
    SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(box.font), FALSE);
    SetWindowTextW(text, box.text.c_str());
    // Posted: the edit control scrolls to its caret once more as the box first shows.
    PostMessageW(text, WM_VSCROLL, SB_TOP, 0);
    const int clientWidth = textWidth + 2 * margin;
    const int clientHeight = textHeight + buttonHeight + 3 * margin;
    HWND ok = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                              clientWidth - margin - buttonWidth, margin * 2 + textHeight, buttonWidth, buttonHeight,
                              window, reinterpret_cast<HMENU>(IDOK), nullptr, nullptr);
    SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);

    RECT frameRect = {0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frameRect, style, FALSE, 0);
    const int width = frameRect.right - frameRect.left;
    const int height = frameRect.bottom - frameRect.top;
    SetWindowPos(window, nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, width, height, SWP_NOZORDER);
    SetFocus(ok);
}

INT_PTR CALLBACK textBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            auto& box = *reinterpret_cast<TextBox*>(lParam);
            SetWindowTextW(window, box.caption.c_str());
            layOut(window, box);
            SetForegroundWindow(window);
            return FALSE;  // the focus is set: on OK, not on a selected text
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(window, IDOK);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

std::wstring withCarriageReturns(const std::wstring& text) {
    std::wstring result;
    for (wchar_t c : text) {
        if (c == L'\n') result += L'\r';
        result += c;
    }
    return result;
}

}  // namespace

void showTextBox(const std::string& caption, const std::string& text) {
    TextBox box;
    box.caption = widened(caption);
    std::wstring wide = widened(text);
    // The last line's end would be an empty line below the text.
    if (!wide.empty() && wide.back() == L'\n') wide.pop_back();
    box.text = withCarriageReturns(wide);
    std::vector<WORD> dialog = emptyTemplate();
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<DLGTEMPLATE*>(dialog.data()), nullptr,
                            textBoxProc, reinterpret_cast<LPARAM>(&box));
    if (box.font != nullptr) DeleteObject(box.font);
}

}  // namespace vantor::platform
