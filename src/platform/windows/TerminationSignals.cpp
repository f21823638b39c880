#include "platform/TerminationSignals.h"

#include <windows.h>

#include <csignal>

namespace vantor::platform {
namespace {

volatile LONG requested = 0;

// Ctrl+C, Ctrl+Break, a closed console, log-off and shut-down: the show ends the ordinary way.
// A second request does not wait for it.
BOOL WINAPI onConsoleEvent(DWORD) {
    if (InterlockedExchange(&requested, 1) != 0) ExitProcess(1);
    return TRUE;
}

void onSignal(int) { requested = 1; }

}  // namespace

void catchTerminationSignals() {
    requested = 0;
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    signal(SIGTERM, onSignal);
    signal(SIGINT, onSignal);
}

bool terminationRequested() { return requested != 0; }

void releaseTerminationSignals() {
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    requested = 0;
}

// Windows ends a saver by closing it, and a console's Ctrl+C leaves no status to pass on: the exit
// status stays the show's own.
void endByCaughtSignal() {}

}  // namespace vantor::platform
