// The signals a host, a terminal or Ctrl+C send become a request to end the show the ordinary way.
#include <gtest/gtest.h>

#include <csignal>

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

}  // namespace
}  // namespace vantor
