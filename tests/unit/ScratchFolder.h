/*
 * Gives a running test a directory of its own, named after its suite, its name and the process id,
 * and writes or reads files there by relative path. The directory lasts only as long as the
 * object, so paths taken from it go stale afterwards.
 */
#pragma once
// A fresh folder for one test's files, under the build tree, removed afterwards.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vantor::test {

class ScratchFolder {
public:
    ScratchFolder() {
        // Null outside a running test, so construct this only inside one.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterized tests have slashes in their names; "All/Suite.Case/0.412" becomes
        // "All_Suite.Case_0.412", a single folder level.
        std::string name = std::string(info->test_suite_name()) + "." + info->name() + "." + std::to_string(getpid());
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::path(VANTOR_BINARY_DIR) / "test-scratch" / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string operator/(const std::string& relative) const { return (path_ / relative).string(); }
    const std::filesystem::path& path() const { return path_; }

    void write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::path file = path_ / relative;
        // An ofstream creates no folders, so those in `relative` come first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::string read(const std::string& relative) const {
        std::ifstream in(path_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path_;
};

// Runs a shell command line (ImageMagick for fixtures); true on exit status 0.
inline bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

inline std::vector<unsigned char> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace vantor::test
