#include "platform/MessageBox.h"

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/linux/TerminationSignalList.h"
#include "platform/sdl/HostSystem.h"

namespace vantor::platform {
namespace {

bool desktopAllowed = false;
volatile sig_atomic_t endingSignal = 0;

void onEndingSignal(int signal) { endingSignal = signal; }

// An unattended run (CI, or VANTOR_MESSAGE_BOXES=stderr) never waits on a box nobody will answer.
bool unattended() {
    const char* ci = getenv("CI");
    const char* route = getenv("VANTOR_MESSAGE_BOXES");
    return (ci != nullptr && *ci != '\0') || (route != nullptr && strcmp(route, "stderr") == 0);
}

// The box waits in a process of its own (and its process group), so that a signal to end, which the
// box's own event loop would never see, ends the box at once; the signal then takes the course it
// would have taken without the box: the show's take-down, or the end of the process.
void showBoxInItsOwnProcess(Uint32 flags, const char* caption, const char* text) {
    constexpr size_t kCount = sizeof kTerminationSignals / sizeof kTerminationSignals[0];
    struct sigaction saved[kCount];
    struct sigaction catching = {};
    catching.sa_handler = onEndingSignal;
    sigemptyset(&catching.sa_mask);
    endingSignal = 0;
    for (size_t i = 0; i < kCount; ++i) sigaction(kTerminationSignals[i], &catching, &saved[i]);

    const pid_t box = fork();
    if (box == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // never a box without the process that asked for it
        for (int signal : kTerminationSignals) ::signal(signal, SIG_DFL);
        SDL_ShowSimpleMessageBox(flags, caption, text, nullptr);
        _exit(0);
    }
    if (box < 0) {
        SDL_ShowSimpleMessageBox(flags, caption, text, nullptr);
    } else {
        setpgid(box, box);
        for (;;) {
            int status = 0;
            const pid_t ended = waitpid(box, &status, WNOHANG);
            if (ended == box || (ended < 0 && errno != EINTR)) break;
            if (endingSignal != 0) {
                kill(-box, SIGKILL);
                while (waitpid(box, &status, 0) < 0 && errno == EINTR) {
                }
                break;
            }
            usleep(20000);
        }
    }
    for (size_t i = 0; i < kCount; ++i) sigaction(kTerminationSignals[i], &saved[i], nullptr);
    if (endingSignal != 0) raise(endingSignal);
}

}  // namespace

void allowDesktopMessageBoxes(bool allowed) { desktopAllowed = allowed; }

void showMessageBox(const char* caption, const char* text, MessageIcon icon) {
    fprintf(stderr, "%s%s%s\n", caption, *caption ? ": " : "", text);
    fflush(stderr);
    if (!desktopAllowed || unattended() || !host::desktopShowsMessageBoxes()) return;
    Uint32 flags = icon == MessageIcon::Error     ? SDL_MESSAGEBOX_ERROR
                   : icon == MessageIcon::Warning ? SDL_MESSAGEBOX_WARNING
                                                  : SDL_MESSAGEBOX_INFORMATION;
    showBoxInItsOwnProcess(flags, caption, text);
}

// A program on Linux always has its standard streams.
void showLongText(const char* caption, const char* text, bool fault) {
    if (fault) {
        fprintf(stderr, "%s: %s\n", caption, text);
        return;
    }
    fputs(text, stdout);
    fflush(stdout);
}

}  // namespace vantor::platform
