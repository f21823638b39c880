#include "platform/TerminationSignals.h"

#include <csignal>

namespace vantor::platform {
namespace {

volatile sig_atomic_t requested = 0;
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onSignal(int) { requested = 1; }

}  // namespace

void catchTerminationSignals() {
    requested = 0;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Once caught, the default action is back: a second signal does not wait for the show.
    action.sa_flags = SA_RESETHAND;
    for (int signal : kSignals) sigaction(signal, &action, nullptr);
}

bool terminationRequested() { return requested != 0; }

void releaseTerminationSignals() {
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals) sigaction(signal, &action, nullptr);
    requested = 0;
}

}  // namespace vantor::platform
