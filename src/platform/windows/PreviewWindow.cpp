/*
 * Shows a still picture in a child window placed inside another program's window, and blocks in a
 * message loop until that child is destroyed or closed. The window procedure finds the picture
 * through one file-wide bitmap handle, so it has to be made before the window and freed after the
 * loop, and one preview can run at a time.
 */
#include "platform/PreviewWindow.h"

#include <windows.h>

#include <cstring>

namespace vantor::platform {
namespace {

constexpr const wchar_t* kPreviewClass = L"ORBXPreview";
constexpr int kPreviewBitmap = 118;

// The picture of the preview window now open; made before the window, kept until it is gone.
HBITMAP pictureBitmap = nullptr;

// The picture's pixels in a bitmap the window can copy from; the executable's own bitmap when the
// caller has no pixels.
HBITMAP makeBitmap(const PreviewPicture& picture) {
    if (picture.rgb == nullptr || picture.width == 0 || picture.height == 0) {
        // Zero sizes without LR_DEFAULTSIZE keep the resource's own width and height.
        return static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kPreviewBitmap),
                                               IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    }
    BITMAPINFO info;
    std::memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(picture.width);
    info.bmiHeader.biHeight = -static_cast<LONG>(picture.height);  // top row first, as given
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) return nullptr;
    // Rows of a DIB are padded to four bytes: 5 pixels take 15 bytes, and (15 + 3) & ~3 gives 16.
    // The source rows have no padding, so its pointer simply runs on from row to row.
    const size_t stride = (size_t(picture.width) * 3 + 3) & ~size_t(3);
    const uint8_t* source = picture.rgb;
    for (uint32_t y = 0; y < picture.height; ++y) {
        uint8_t* target = static_cast<uint8_t*>(bits) + y * stride;
        for (uint32_t x = 0; x < picture.width; ++x, source += 3, target += 3) {
            // A 24-bit DIB stores blue first, so red and blue change places.
            target[0] = source[2];
            target[1] = source[1];
            target[2] = source[0];
        }
    }
    return bitmap;
}

// BeginPaint and EndPaint run even without a bitmap: they mark the window as painted, and without
// them WM_PAINT would keep coming. The class's black brush is then all that shows.
void paintPicture(HWND window) {
    PAINTSTRUCT paint;
    HDC target = BeginPaint(window, &paint);
    if (pictureBitmap != nullptr) {
        HDC memory = CreateCompatibleDC(target);
        HGDIOBJ previous = SelectObject(memory, pictureBitmap);
        BITMAP size;
        // The copy is one to one, at the bitmap's own size: a larger picture is cut off at the
        // window's edge, a smaller one leaves black beside it.
        GetObjectW(pictureBitmap, sizeof size, &size);
        BitBlt(target, 0, 0, size.bmWidth, size.bmHeight, memory, 0, 0, SRCCOPY);
        // The bitmap has to be out of the device context before runPreviewWindow can delete it.
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    EndPaint(window, &paint);
}

LRESULT CALLBACK previewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            paintPicture(window);
            return 0;
        // When the host destroys its window, the child goes with it and gets WM_DESTROY; the quit
        // message ends the loop in runPreviewWindow.
        case WM_DESTROY:
        case WM_CLOSE:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

bool registerPreviewClass(HINSTANCE instance) {
    WNDCLASSW windowClass;
    std::memset(&windowClass, 0, sizeof windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = previewWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the standard arrow
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = kPreviewClass;
    // A class left from an earlier preview in this process serves as well.
    return RegisterClassW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

const char* previewRefusal() { return nullptr; }

// Returns 1 once a preview was shown and has ended, 0 when none could be made.
int runPreviewWindow(NativeWindowHandle parentWindow, const PreviewPicture& picture) {
    // No window of that number: nothing to draw in.
    HWND parent = reinterpret_cast<HWND>(static_cast<uintptr_t>(parentWindow));
    if (parent == nullptr || !IsWindow(parent)) return 0;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!registerPreviewClass(instance)) return 0;

    RECT area;
    if (!GetClientRect(parent, &area)) return 0;
    AdjustWindowRect(&area, WS_CHILD | WS_VISIBLE, FALSE);
    pictureBitmap = makeBitmap(picture);
    HWND window = CreateWindowExW(0, kPreviewClass, L"ORBX", WS_CHILD | WS_VISIBLE, area.left, area.top,
                                  area.right - area.left, area.bottom - area.top, parent, nullptr, instance, nullptr);
    if (window != nullptr) {
        ShowWindow(window, SW_SHOW);
        MSG message;
        // The filter is null because the quit message belongs to the thread, not to a window. Zero
        // (quit) and -1 (an error) both end the loop.
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    if (pictureBitmap != nullptr) DeleteObject(pictureBitmap);
    pictureBitmap = nullptr;
    return window != nullptr ? 1 : 0;
}

}  // namespace vantor::platform
