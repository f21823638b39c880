/*
 * Reads the wall clock in the system's time zone, to the second.
 */
#include "platform/LocalTime.h"

#include <windows.h>

namespace vantor::platform {

LocalTime localTimeNow() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wHour, now.wMinute, now.wSecond};
}

}  // namespace vantor::platform
