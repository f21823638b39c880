// The preview window's painting, read back from the parent's own pixels: the parent lives in this
// process (a second thread runs the preview), since Wine shows a child window of another process
// nowhere. The saver's test (saver_host preview) checks the same window across processes.
#include <windows.h>

#include <cstdio>
#include <thread>
#include <vector>

#include "HostWindow.h"
#include "platform/PreviewWindow.h"

namespace {

using namespace host;
using vantor::platform::PreviewPicture;
using vantor::platform::runPreviewWindow;

constexpr uint32_t kPictureWidth = 155;
constexpr uint32_t kPictureHeight = 115;

// A picture whose every pixel differs from its neighbours and from black.
std::vector<uint8_t> testPattern() {
    std::vector<uint8_t> rgb(size_t(kPictureWidth) * kPictureHeight * 3);
    for (uint32_t y = 0; y < kPictureHeight; ++y)
        for (uint32_t x = 0; x < kPictureWidth; ++x) {
            uint8_t* pixel = &rgb[(size_t(y) * kPictureWidth + x) * 3];
            pixel[0] = uint8_t(40 + x);
            pixel[1] = uint8_t(60 + y);
            pixel[2] = uint8_t(200 - (x + y) % 150);
        }
    return rgb;
}

// The parent's client area as 0x00RRGGBB, top row first.
std::vector<DWORD> readWindow(HWND window) {
    std::vector<DWORD> pixels(size_t(kParentWidth) * kParentHeight);
    HDC source = GetDC(window);
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateCompatibleBitmap(source, kParentWidth, kParentHeight);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, kParentWidth, kParentHeight, source, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kParentWidth;
    info.bmiHeader.biHeight = -kParentHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    GetDIBits(memory, bitmap, 0, kParentHeight, pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, source);
    for (DWORD& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
}

// Expected pixels as 0x00RRGGBB, top row first.
struct Expected {
    int width = 0;
    int height = 0;
    std::vector<DWORD> pixels;
};

Expected fromRgb(const std::vector<uint8_t>& rgb) {
    Expected expected{int(kPictureWidth), int(kPictureHeight), {}};
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) expected.pixels.push_back(DWORD(rgb[i]) << 16 | DWORD(rgb[i + 1]) << 8 | rgb[i + 2]);
    return expected;
}

// Bitmap 118 of this program, which the build takes from the saver's own picture.
Expected ownBitmap() {
    Expected expected;
    auto bitmap = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(118), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (bitmap == nullptr) return expected;
    BITMAP size;
    GetObjectW(bitmap, sizeof size, &size);
    expected.width = size.bmWidth;
    expected.height = size.bmHeight;
    expected.pixels.resize(size_t(size.bmWidth) * size_t(size.bmHeight));
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.bmWidth;
    info.bmiHeader.biHeight = -size.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, UINT(size.bmHeight), expected.pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    DeleteObject(bitmap);
    for (DWORD& pixel : expected.pixels) pixel &= 0xFFFFFF;
    return expected;
}

int differing(const std::vector<DWORD>& shown, const Expected& expected) {
    if (expected.pixels.empty()) return -1;
    int count = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            if (shown[size_t(y) * kParentWidth + size_t(x)] != expected.pixels[size_t(y) * size_t(expected.width) + size_t(x)])
                ++count;
    return count;
}

// Opens the preview in a parent of ours, checks what it paints, then takes the parent away.
void checkPreview(const char* what, const PreviewPicture& picture, const Expected& expected) {
    std::printf("-- %s\n", what);
    HWND parent = makeParent();
    int result = -1;
    std::thread preview([&] {
        result = runPreviewWindow(reinterpret_cast<uintptr_t>(parent), picture);
    });

    HWND child = nullptr;
    for (int i = 0; i < 300 && child == nullptr; ++i) {
        pumpFor(20);
        child = FindWindowExW(parent, nullptr, L"ORBXPreview", L"ORBX");
    }
    check(child != nullptr, "an ORBXPreview child titled ORBX");
    if (child != nullptr) {
        RECT area;
        GetClientRect(child, &area);
        check(area.right == kParentWidth && area.bottom == kParentHeight, "the child covers the parent's client area");
        std::vector<DWORD> shown;
        int count = -1;
        for (int i = 0; i < 100 && count != 0; ++i) {
            pumpFor(50);
            shown = readWindow(parent);
            count = differing(shown, expected);
        }
        if (count != 0) std::printf("pixels that differ from the picture: %d\n", count);
        check(count == 0, "the picture unscaled at the top-left");
        bool black = true;
        for (POINT point : {POINT{expected.width, 10}, POINT{10, expected.height}, POINT{kParentWidth - 1, kParentHeight - 1}})
            black = black && shown[size_t(point.y) * kParentWidth + size_t(point.x)] == 0;
        check(black, "black around the picture");

        // Every paint shows it again: wipe the area, ask for a paint, look.
        HDC dc = GetDC(parent);
        RECT all = {0, 0, kParentWidth, kParentHeight};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        ReleaseDC(parent, dc);
        RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
        count = -1;
        for (int i = 0; i < 100 && count != 0; ++i) {
            pumpFor(50);
            count = differing(readWindow(parent), expected);
        }
        check(count == 0, "painted again on the next paint");
    }

    DestroyWindow(parent);
    preview.join();
    check(result == 1, "the preview ends once its parent is gone");
}

}  // namespace

int main() {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const std::vector<uint8_t> rgb = testPattern();
    PreviewPicture pattern;
    pattern.width = kPictureWidth;
    pattern.height = kPictureHeight;
    pattern.rgb = rgb.data();

    check(runPreviewWindow(0, pattern) == 0, "no parent: no preview");
    check(runPreviewWindow(0x7FFF0001ul, pattern) == 0, "a number that names no window: no preview");
    // The pixels the shell hands over, and without them the executable's bitmap 118.
    checkPreview("the picture handed over", pattern, fromRgb(rgb));
    checkPreview("bitmap 118 of the executable", PreviewPicture{}, ownBitmap());
    return failures == 0 ? 0 : 1;
}
