// Starts the saver as Windows' Screen Saver Settings does, from a window of its own, and checks what
// the saver does with that window. Prints what it finds; exits 0 when every check passed.
//   saver_host preview SAVER FORM   /p:HANDLE or /p HANDLE (FORM "colon" or "space"): the child window
//                                   of class ORBXPreview over black, ending with the parent
//   saver_host owner SAVER FORM     /c:HANDLE or /c HANDLE (FORM "colon" or "space"): the dialog is owned by
//                                   the window; "none" passes a number that names no window and
//                                   "garbage" no number: no owner
//   saver_host answer SAVER ARGS... runs the saver, answers its message boxes with OK, prints their
//                                   texts and the exit code, and exits with the saver's exit code
//   saver_host control ID           the state of control ID of the open configuration dialog (0: the dialog)
//   saver_host focus ID             moves the open configuration dialog's focus to control ID
//   saver_host lock                 lets everyone read the settings key and nobody write it
//   saver_host console SAVER ARGS...  runs the saver as a console's windows program is run: without
//                                   standard streams of its own; prints its exit code
//   saver_host texts PREFIX         the class, scroll bars and text of every control of the first
//                                   visible window whose title starts with PREFIX
//   saver_host click PREFIX TEXT    clicks the control showing TEXT in that window
#include <windows.h>
#include <aclapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "HostWindow.h"

namespace {

using namespace host;

constexpr int kPreviewBitmap = 118;
constexpr DWORD kPatienceMs = 30000;

std::string utf8(const std::wstring& text) {
    if (text.empty()) return std::string();
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), length, nullptr, nullptr);
    return result;
}

std::wstring windowText(HWND window) {
    wchar_t text[512] = L"";
    GetWindowTextW(window, text, 512);
    return text;
}

std::wstring className(HWND window) {
    wchar_t name[128] = L"";
    GetClassNameW(window, name, 128);
    return name;
}

template <typename Found>
bool waitFor(Found found) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kPatienceMs) {
        if (found()) return true;
        pumpFor(100);
    }
    return false;
}

struct Started {
    PROCESS_INFORMATION process = {};
    bool ok = false;
};

Started start(const std::wstring& saver, const std::wstring& arguments) {
    std::wstring commandLine = L"\"" + saver + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    Started started;
    started.ok = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                &started.process) != 0;
    std::printf("started: %s\n", utf8(commandLine).c_str());
    return started;
}

bool ended(const Started& started, DWORD milliseconds, DWORD& exitCode) {
    const DWORD start = GetTickCount();
    while (WaitForSingleObject(started.process.hProcess, 0) == WAIT_TIMEOUT) {
        if (GetTickCount() - start > milliseconds) return false;
        pumpFor(100);
    }
    GetExitCodeProcess(started.process.hProcess, &exitCode);
    return true;
}

void stop(const Started& started) {
    DWORD exitCode = 0;
    if (!ended(started, 0, exitCode)) TerminateProcess(started.process.hProcess, 99);
}

// The first visible top-level dialog of that process; with boxesOnly, the first message box (a dialog
// that is neither the configuration dialog nor About).
HWND dialogOf(DWORD processId, bool boxesOnly = false) {
    struct Search {
        DWORD processId;
        bool boxesOnly;
        HWND found;
    } search = {processId, boxesOnly, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != s.processId || !IsWindowVisible(window) || className(window) != L"#32770") return TRUE;
            if (s.boxesOnly && (GetDlgItem(window, 1000) != nullptr || GetDlgItem(window, 1049) != nullptr)) return TRUE;
            s.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The size of bitmap 118 in the saver's file.
SIZE saverPictureSize(const std::wstring& saver) {
    SIZE size = {0, 0};
    HMODULE module = LoadLibraryExW(saver.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) return size;
    auto bitmap = static_cast<HBITMAP>(LoadImageW(module, MAKEINTRESOURCEW(kPreviewBitmap), IMAGE_BITMAP, 0, 0, 0));
    if (bitmap != nullptr) {
        BITMAP info;
        GetObjectW(bitmap, sizeof info, &info);
        size = {info.bmWidth, info.bmHeight};
        DeleteObject(bitmap);
    }
    FreeLibrary(module);
    return size;
}

// Wine shows nothing that a child window of another process paints, so the pixels are read back by
// preview_window_test, in one process; here the window itself is checked.
int preview(const std::wstring& saver, const std::wstring& form) {
    const SIZE picture = saverPictureSize(saver);
    check(picture.cx == 155 && picture.cy == 115, "the saver holds bitmap 118 of 155 x 115");
    HWND parent = makeParent();
    const std::wstring handle = std::to_wstring(reinterpret_cast<uintptr_t>(parent));
    const Started started = start(saver, form == L"colon" ? L"/p:" + handle : L"/p " + handle);
    check(started.ok, "the saver starts");
    if (!started.ok) return 1;

    HWND child = nullptr;
    check(waitFor([&] { return (child = FindWindowExW(parent, nullptr, L"ORBXPreview", L"ORBX")) != nullptr; }),
          "an ORBXPreview child titled ORBX appears in the parent");
    if (child != nullptr) {
        RECT area;
        GetClientRect(child, &area);
        check(area.right == kParentWidth && area.bottom == kParentHeight, "the child covers the parent's client area");
        check((GetWindowLongW(child, GWL_STYLE) & WS_CHILD) != 0, "the preview is a child window");
        check(waitFor([&] { return IsWindowVisible(child) != FALSE; }), "and shown");
    }

    DestroyWindow(parent);
    DWORD exitCode = 99;
    check(ended(started, kPatienceMs, exitCode), "the preview ends when its parent goes");
    check(exitCode == 0, "and exits with 0");
    stop(started);
    return failures == 0 ? 0 : 1;
}

int owner(const std::wstring& saver, const std::wstring& form) {
    HWND window = makeParent();
    const std::wstring handle = std::to_wstring(reinterpret_cast<uintptr_t>(window));
    // An odd number is never a window handle; garbage names no number at all.
    const bool noWindow = form == L"none" || form == L"garbage";
    const std::wstring arguments = form == L"none"      ? L"/c:1234567"
                                   : form == L"garbage" ? L"/c:\x01zz%s"
                                   : form == L"space"   ? L"/c " + handle
                                                        : L"/c:" + handle;
    const Started started = start(saver, arguments);
    check(started.ok, "the saver starts");
    if (!started.ok) return 1;
    HWND dialog = nullptr;
    check(waitFor([&] { return (dialog = dialogOf(started.process.dwProcessId)) != nullptr; }), "the dialog opens");
    if (dialog != nullptr) {
        HWND dialogOwner = GetWindow(dialog, GW_OWNER);
        if (noWindow)
            check(dialogOwner == nullptr, "a number that names no window gives a dialog without owner");
        else
            check(dialogOwner == window, "the dialog is owned by the window on the command line");
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }
    DWORD exitCode = 99;
    check(ended(started, kPatienceMs, exitCode), "the dialog closes on Cancel");
    stop(started);
    DestroyWindow(window);
    return failures == 0 ? 0 : 1;
}

int answer(const std::wstring& saver, const std::wstring& arguments) {
    const Started started = start(saver, arguments);
    if (!started.ok) return 100;
    DWORD exitCode = 0;
    while (!ended(started, 200, exitCode)) {
        HWND box = dialogOf(started.process.dwProcessId, true);
        if (box == nullptr) continue;
        std::wstring text;
        for (HWND part = GetWindow(box, GW_CHILD); part != nullptr; part = GetWindow(part, GW_HWNDNEXT))
            if (className(part) == L"Static" && !windowText(part).empty()) text = windowText(part);
        std::printf("box: %s: %s\n", utf8(windowText(box)).c_str(), utf8(text).c_str());
        std::fflush(stdout);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        pumpFor(500);
    }
    std::printf("exit: %lu\n", exitCode);
    return int(exitCode);
}

int console(const std::wstring& saver, const std::wstring& arguments) {
    std::wstring commandLine = L"\"" + saver + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;  // and every handle null
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 100;
    DWORD exitCode = 99;
    if (WaitForSingleObject(process.hProcess, kPatienceMs) == WAIT_OBJECT_0) GetExitCodeProcess(process.hProcess, &exitCode);
    std::printf("exit: %lu\n", exitCode);
    return int(exitCode);
}

// Another process's controls answer WM_GETTEXT; GetWindowText would not ask them.
std::wstring controlText(HWND control) {
    static wchar_t text[16384];
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXT, 16384, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &length))
        return std::wstring();
    return std::wstring(text, length);
}

BOOL CALLBACK printControl(HWND control, LPARAM) {
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    std::printf("control: %s hscroll=%d vscroll=%d\n%s\n", utf8(className(control)).c_str(), (style & WS_HSCROLL) ? 1 : 0,
                (style & WS_VSCROLL) ? 1 : 0, utf8(controlText(control)).c_str());
    return TRUE;
}

struct TitleSearch {
    std::wstring prefix;
    HWND found = nullptr;
};

BOOL CALLBACK matchTitle(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<TitleSearch*>(data);
    if (IsWindowVisible(window) && windowText(window).rfind(search.prefix, 0) == 0) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

HWND windowTitled(const std::wstring& prefix) {
    TitleSearch search{prefix};
    EnumWindows(matchTitle, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) std::printf("no window titled %s...\n", utf8(prefix).c_str());
    return search.found;
}

int texts(const std::wstring& prefix) {
    HWND window = windowTitled(prefix);
    if (window == nullptr) return 1;
    std::printf("window: %s\n", utf8(windowText(window)).c_str());
    EnumChildWindows(window, printControl, 0);
    return 0;
}

struct TextSearch {
    std::wstring text;
    HWND found = nullptr;
};

BOOL CALLBACK matchText(HWND control, LPARAM data) {
    auto& search = *reinterpret_cast<TextSearch*>(data);
    if (IsWindowVisible(control) && controlText(control) == search.text) {
        search.found = control;
        return FALSE;
    }
    return TRUE;
}

int click(const std::wstring& prefix, const std::wstring& text) {
    HWND window = windowTitled(prefix);
    if (window == nullptr) return 1;
    TextSearch search{text};
    EnumChildWindows(window, matchText, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) {
        std::printf("no control showing %s\n", utf8(text).c_str());
        return 1;
    }
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(search.found, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
    return 0;
}

HWND configurationDialog() {
    for (HWND window = FindWindowW(L"#32770", nullptr); window != nullptr;
         window = FindWindowExW(nullptr, window, L"#32770", nullptr))
        if (GetDlgItem(window, 1000) != nullptr) return window;
    std::printf("no configuration dialog\n");
    return nullptr;
}

int control(int id) {
    HWND dialog = configurationDialog();
    if (dialog == nullptr) return 1;
    HWND item = id == 0 ? dialog : GetDlgItem(dialog, id);
    if (item == nullptr) {
        std::printf("no control %d\n", id);
        return 1;
    }
    std::printf("text=%s\n", utf8(windowText(item)).c_str());
    std::printf("enabled=%d\n", IsWindowEnabled(item) ? 1 : 0);
    std::printf("visible=%d\n", IsWindowVisible(item) ? 1 : 0);
    std::printf("checked=%d\n", int(SendMessageW(item, BM_GETCHECK, 0, 0)));
    if (className(item) == L"msctls_trackbar32")
        std::printf("position=%d\n", int(SendMessageW(item, WM_USER, 0, 0)));  // TBM_GETPOS
    return 0;
}

int focus(int id) {
    HWND dialog = configurationDialog();
    HWND item = dialog == nullptr ? nullptr : GetDlgItem(dialog, id);
    if (item == nullptr) return 1;
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item), TRUE);
    return 0;
}

int lockSettings() {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Vantor 3D Screensaver", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return 1;
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
    EXPLICIT_ACCESSW access = {};
    access.grfAccessPermissions = KEY_READ;
    access.grfAccessMode = SET_ACCESS;
    access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    access.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
    access.Trustee.ptstrName = static_cast<LPWSTR>(everyone);
    PACL acl = nullptr;
    SetEntriesInAclW(1, &access, nullptr, &acl);
    SECURITY_DESCRIPTOR descriptor;
    InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
    SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE);
    const LONG result = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &descriptor);
    RegCloseKey(key);
    LocalFree(acl);
    FreeSid(everyone);
    return result == ERROR_SUCCESS ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"preview" && argc == 4) return preview(argv[2], argv[3]);
    if (command == L"owner" && argc == 4) return owner(argv[2], argv[3]);
    if (command == L"control" && argc == 3) return control(_wtoi(argv[2]));
    if (command == L"focus" && argc == 3) return focus(_wtoi(argv[2]));
    if (command == L"lock" && argc == 2) return lockSettings();
    if (command == L"texts" && argc == 3) return texts(argv[2]);
    if (command == L"click" && argc == 4) return click(argv[2], argv[3]);
    if ((command == L"answer" || command == L"console") && argc >= 3) {
        std::wstring arguments;
        for (int i = 3; i < argc; ++i) arguments += (i > 3 ? L" " : L"") + std::wstring(argv[i]);
        return command == L"answer" ? answer(argv[2], arguments) : console(argv[2], arguments);
    }
    std::fprintf(stderr, "usage: saver_host preview SAVER colon|space | owner SAVER colon|space|none|garbage | answer SAVER ARGS... | "
                         "control ID | focus ID | lock | console SAVER ARGS... | texts PREFIX | click PREFIX TEXT\n");
    return 2;
}
