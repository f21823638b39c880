// The signals a host, a terminal or Ctrl+C send become a request to end the show the ordinary way.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/TerminationSignals.h"

namespace vantor {
namespace {

TEST(TerminationSignals, EachBecomesARequestAndASecondOneIsNoLongerCaught) {
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        platform::catchTerminationSignals();
        EXPECT_FALSE(platform::terminationRequested()) << number;
        raise(number);
        EXPECT_TRUE(platform::terminationRequested()) << number;
        struct sigaction now = {};
        sigaction(number, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << "a second signal " << number << " would wait for the show";
        platform::releaseTerminationSignals();
        EXPECT_FALSE(platform::terminationRequested());
    }
}

// After its take-down the process ends by the signal that asked it to, as a host that sent it expects;
// without one it goes on to its own exit.
TEST(TerminationSignals, TheProcessEndsByTheCaughtSignalAfterItsTakeDown) {
    for (int number : {SIGTERM, SIGINT, SIGHUP, 0}) {
        SCOPED_TRACE(number);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::catchTerminationSignals();
            if (number != 0) raise(number);
            if (number != 0 && !platform::terminationRequested()) _exit(3);
            platform::releaseTerminationSignals();  // as the take-down does
            platform::endByCaughtSignal();
            _exit(7);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (number == 0) {
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 7);
        } else {
            ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
            EXPECT_EQ(WTERMSIG(status), number);
        }
    }
}

}  // namespace
}  // namespace vantor
