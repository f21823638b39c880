#pragma once
// What the Windows test programs share: a tally of checks, a message pump, and the white parent
// window that plays the host's preview area or dialog owner.
#include <windows.h>

#include <cstdio>

namespace host {

constexpr int kParentWidth = 240;  // larger than the preview picture: black shows around it
constexpr int kParentHeight = 180;

inline int failures = 0;

inline void check(bool passed, const char* what) {
    std::printf("%s: %s\n", passed ? "ok" : "FAIL", what);
    if (!passed) ++failures;
}

// Lets this thread's windows answer the system while we wait for something.
inline void pumpFor(DWORD milliseconds) {
    const DWORD end = GetTickCount() + milliseconds;
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    } while (int(end - GetTickCount()) > 0);
}

// A visible top-level window at the screen's corner whose client area is kParentWidth x kParentHeight.
inline HWND makeParent() {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = L"SaverHost";
    RegisterClassW(&windowClass);
    RECT area = {0, 0, kParentWidth, kParentHeight};
    const DWORD style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    AdjustWindowRect(&area, style, FALSE);
    HWND window = CreateWindowExW(0, L"SaverHost", L"Saver host", style, 0, 0, area.right - area.left,
                                  area.bottom - area.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    pumpFor(200);
    return window;
}

}  // namespace host
