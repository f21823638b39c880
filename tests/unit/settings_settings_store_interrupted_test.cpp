// A save killed at any moment leaves the old settings file or the new one, never a torn one.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "settings/DefaultsText.h"
#include "settings/SettingsStore.h"
#include "unit/TestEnvironment.h"

namespace vantor {
namespace {

// A file that cannot be opened gives an empty string, which matches neither expected text, so a
// vanished file fails the test too.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SettingsStoreInterrupted, SaveKilledAtRandomMomentsLeavesOldOrNewFile) {
    testing_support::TemporaryFolder temporary;
    testing_support::ScopedEnvironment configHome{"XDG_CONFIG_HOME", temporary.path().c_str()};
    loadDefaultsText();
    Settings first;
    applyDefaults(first);
    Settings second = first;
    second.Width = 1234567;  // a longer file, so a torn write cannot pass for either
    second.Volume = 3;
    second.Galaxy = !first.Galaxy;

    const std::string path = settingsFilePath();
    // Both reference texts come from undisturbed saves. The first record is saved last, so the
    // file is already whole when the first child starts.
    settings = second;
    ASSERT_TRUE(saveRegistry());
    const std::string secondText = fileText(path);
    settings = first;
    ASSERT_TRUE(saveRegistry());
    const std::string firstText = fileText(path);
    ASSERT_NE(firstText, secondText);

    // The fixed seed repeats the same delays in each run; where in a save the kill lands still
    // depends on scheduling.
    std::mt19937 random(7);
    for (int round = 0; round < 150; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(20);  // never outlives a parent that died
            // The loop has no exit, so the child cannot reach the parent's checks below.
            for (unsigned i = 0;; ++i) {
                settings = i % 2 == 0 ? second : first;
                saveRegistry();
            }
        }
        usleep(std::uniform_int_distribution<unsigned>(0, 4000)(random));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child ensures that it has stopped writing before the file is read.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string text = fileText(path);
        ASSERT_TRUE(text == firstText || text == secondText) << "round " << round << ":\n" << text;
        // Clears the record so that the width checked next comes from the surviving file.
        settings = Settings();
        loadRegistry();
        EXPECT_EQ(settings.Width, text == firstText ? first.Width : second.Width);
    }
}

}  // namespace
}  // namespace vantor
