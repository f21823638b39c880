#include "platform/LocalTime.h"

#include <ctime>

namespace vantor::platform {

LocalTime localTimeNow() {
    const time_t now = time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);  // the thread-safe form: loaders may run on workers meanwhile
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace vantor::platform
