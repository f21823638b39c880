/*
 * Replaces a file by writing its bytes to a sibling named with .new, flushing that to disk and
 * renaming it over the target, so a failed write leaves the old content. Missing parent folders
 * are made first. Error texts read the thread's last error, so they are built before any cleanup
 * call.
 */
#include "platform/Files.h"

#include <windows.h>

#include "platform/windows/WideText.h"

namespace vantor::platform {
namespace {

std::string failure(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + systemErrorText(GetLastError());
}

// Makes every missing folder of `folder` (both separators count).
bool makeFolders(const std::string& folder, std::string& error) {
    // The search starts at index 3 to step over a drive prefix: "C:\a\b" makes "C:\a", then
    // "C:\a\b" when no separator is left.
    for (size_t slash = folder.find_first_of("\\/", 3);; slash = folder.find_first_of("\\/", slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (!part.empty() && !CreateDirectoryW(widened(part).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            error = failure("cannot make folder", part);
            return false;
        }
        if (slash == std::string::npos) return true;
    }
}

}  // namespace

// The user's roaming application data folder; settings themselves live in the registry.
std::string userConfigDirectory() {
    const DWORD n = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    if (n == 0) return ".";
    std::wstring folder(n, L'\0');
    // The first call counts the terminating null, the second does not: for four characters n is 5
    // and this trims to 4.
    folder.resize(GetEnvironmentVariableW(L"APPDATA", &folder[0], n));
    return narrowed(folder);
}

bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
    const size_t slash = path.find_last_of("\\/");
    if (slash != std::string::npos && !makeFolders(path.substr(0, slash), error)) return false;
    const std::string temporary = path + ".new";
    const std::wstring wideTemporary = widened(temporary);
    HANDLE file = CreateFileW(wideTemporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = failure("cannot make", temporary);
        return false;
    }
    DWORD written = 0;
    bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size() &&
              FlushFileBuffers(file);
    if (!ok) error = failure("cannot write", temporary);
    // Opened without sharing, the file must be closed before it can be renamed or deleted.
    CloseHandle(file);
    if (ok && !MoveFileExW(wideTemporary.c_str(), widened(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ok = false;
        error = failure("cannot replace", path);
    }
    if (!ok) DeleteFileW(wideTemporary.c_str());
    return ok;
}

}  // namespace vantor::platform
