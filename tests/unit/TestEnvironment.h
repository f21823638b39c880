#pragma once
// What several tests need around them: environment variables set for one test and put back after,
// a temporary folder that is removed again, and the shipped default settings.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "settings/Settings.h"

namespace vantor::testing_support {

// Sets (or, with null, unsets) one variable; the destructor puts the old state back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        const char* old = getenv(name);
        hadOld_ = old != nullptr;
        if (hadOld_) old_ = old;
        if (value != nullptr) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (hadOld_) setenv(name_.c_str(), old_.c_str(), 1);
        else unsetenv(name_.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    std::string old_;
    bool hadOld_ = false;
};

// A fresh folder under /tmp, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        char pattern[] = "/tmp/vantor-test-XXXXXX";
        if (mkdtemp(pattern) != nullptr) path_ = pattern;
    }
    ~TemporaryFolder() {
        if (!path_.empty()) {
            EXPECT_EQ(system(("rm -rf '" + path_ + "'").c_str()), 0);
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Everything left to read from a stream (a file or a command's output).
inline std::string readRest(FILE* stream) {
    std::string bytes;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, stream)) > 0) bytes.append(buffer, n);
    return bytes;
}

// The values the embedded defaults text gives the fields it sets.
inline void expectShippedDefaults(const Settings& s) {
    EXPECT_TRUE(s.EnableMusic);
    EXPECT_EQ(s.Volume, 75u);
    EXPECT_TRUE(s.ShowClock);
    EXPECT_FALSE(s.Hrs12);
    EXPECT_FALSE(s.ShowFPS);
    EXPECT_TRUE(s.UseDesktop);
    EXPECT_TRUE(s.Galaxy);
    EXPECT_FALSE(s.MouseExit);
    EXPECT_TRUE(s.DefGamma);
    EXPECT_EQ(s.Gamma, 50u);
    EXPECT_TRUE(s.WideScreen);
    EXPECT_EQ(s.TimeScale, 0u);
    EXPECT_EQ(s.Width, 800u);
    EXPECT_EQ(s.Height, 600u);
    EXPECT_EQ(s.Depth, 32u);
}

}  // namespace vantor::testing_support
