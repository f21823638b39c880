#include "platform/TerminationSignals.h"

#include <csignal>

#include "platform/linux/TerminationSignalList.h"

namespace vantor::platform {
namespace {

volatile sig_atomic_t requested = 0;
volatile sig_atomic_t caught = 0;  // the first signal that asked, kept past the release

void onSignal(int number) {
    if (caught == 0) caught = number;
    requested = 1;
}

}  // namespace

void catchTerminationSignals() {
    requested = 0;
    caught = 0;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Once caught, the default action is back: a second signal does not wait for the show.
    action.sa_flags = SA_RESETHAND;
    for (int signal : kTerminationSignals) sigaction(signal, &action, nullptr);
}

bool terminationRequested() { return requested != 0; }

void releaseTerminationSignals() {
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : kTerminationSignals) sigaction(signal, &action, nullptr);
    requested = 0;
}

void endByCaughtSignal() {
    if (caught == 0) return;
    const int number = caught;
    caught = 0;
    signal(number, SIG_DFL);
    raise(number);
}

}  // namespace vantor::platform
