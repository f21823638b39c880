#include "platform/SingleShow.h"

#include <windows.h>

namespace vantor::platform {

// A named mutex of the session: the system closes it with the process, however that ends.
bool claimSingleShow() {
    static HANDLE claim = nullptr;
    if (claim != nullptr) return true;
    HANDLE mutex = CreateMutexW(nullptr, FALSE, L"Local\\Vantor3DScreenSaverShow");
    if (mutex == nullptr) return true;  // no claim to be had: better a show than none
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    claim = mutex;
    return true;
}

}  // namespace vantor::platform
