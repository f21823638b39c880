#pragma once
// The wall clock in the user's own time zone.
namespace vantor::platform {

struct LocalTime {
    int hour = 0;  // 0 to 23
    int minute = 0;
    int second = 0;
};

LocalTime localTimeNow();

}  // namespace vantor::platform
