#pragma once
// The signals that ask the program to end (a host ending its hack, Ctrl+C, a closed terminal): the show
// turns them into a request to end, and a waiting message box gives way to them.
#include <csignal>

namespace vantor::platform {

inline constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

}  // namespace vantor::platform
