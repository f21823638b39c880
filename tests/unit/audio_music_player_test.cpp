// The music player through SDL's disk audio driver: what the mixer sends to the device lands in a file.
// The track is the generator's two-second loop, packed into a real data archive.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "assets/ArchiveFile.h"
#include "assets/EmbeddedResources.h"
#include "assets/RarWriter.h"
#include "audio/MusicPlayer.h"
#include "platform/MusicOutput.h"
#include "settings/Settings.h"
#include "unit/TestArchive.h"
#include "platform/Files.h"

namespace vantor {
namespace {

constexpr size_t kBytesPerSecond = 44100 * 2 * sizeof(int16_t);

RarEntry shortLoopMember() {
    std::string bytes, problem;
    EXPECT_TRUE(platform::readWholeFile(VANTOR_BINARY_DIR "/gen/music-short/music.ogg", bytes, problem)) << problem;
    RarEntry entry;
    entry.path = "music.ogg";
    entry.bytes.assign(bytes.begin(), bytes.end());
    return entry;
}

class MusicPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vantor-music-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        directory_ = pattern;
        deviceFile_ = directory_ + "/device.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", deviceFile_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);  // faster than real time: the tests wait for bytes, not seconds
        useArchive({shortLoopMember()});
        settings = Settings();
        settings.EnableMusic = true;
        settings.Volume = 100;
    }
    void TearDown() override {
        musicPlayer.stop();
        musicPlayer.releaseData();
        archive_.reset();
        unlink(deviceFile_.c_str());
        rmdir(directory_.c_str());
    }

    // The embedded archive comes back when the override goes: later tests in this process read it.
    void useArchive(const std::vector<RarEntry>& entries) {
        archive_.reset();
        archive_ = std::make_unique<testing::ArchiveOverride>(entries);
        EXPECT_TRUE(archive_->ok());
    }

    size_t deviceBytes() const {
        struct stat info;
        return stat(deviceFile_.c_str(), &info) == 0 ? static_cast<size_t>(info.st_size) : 0;
    }

    // Plays until the device has received `seconds` of sound after its first sounding frame, stops, and
    // returns the samples from that frame on. The device runs a moment before the track starts (longer
    // on a slow machine), so what comes before is left out. An output that stays silent gives up after
    // `seconds` + 10 s of device time and returns nothing.
    std::vector<int16_t> playFor(double seconds) {
        const size_t wanted = static_cast<size_t>(seconds * kBytesPerSecond);
        const size_t silentLimit = wanted + 10 * kBytesPerSecond;
        const size_t frameBytes = 2 * sizeof(int16_t);
        musicPlayer.start();
        std::string bytes, problem;
        size_t onset = std::string::npos;
        // A generous cap only so that a broken driver cannot hang the run; nothing depends on timing.
        for (int i = 0; i < 6000; ++i) {
            bytes.clear();
            platform::readWholeFile(deviceFile_, bytes, problem);
            onset = bytes.find_first_not_of('\0');
            if (onset != std::string::npos) onset -= onset % frameBytes;
            if (onset != std::string::npos && bytes.size() >= onset + wanted) break;
            if (onset == std::string::npos && bytes.size() >= silentLimit) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        musicPlayer.stop();
        if (onset == std::string::npos) return {};
        EXPECT_GE(bytes.size(), onset + wanted);
        std::vector<int16_t> samples(std::min(bytes.size() - onset, wanted) / sizeof(int16_t));
        memcpy(samples.data(), bytes.data() + onset, samples.size() * sizeof(int16_t));
        return samples;
    }

    std::string directory_, deviceFile_;
    std::unique_ptr<testing::ArchiveOverride> archive_;
};

double rms(const std::vector<int16_t>& samples, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) / 32768.0 : 0.0;
}

TEST_F(MusicPlayerTest, PlaysTheTrackAndKeepsLoopingPastItsEnd) {
    std::vector<int16_t> samples = playFor(7.0);
    ASSERT_EQ(samples.size(), 7 * kBytesPerSecond / sizeof(int16_t));
    EXPECT_FALSE(musicPlayer.outputOpen());
    const size_t second = kBytesPerSecond / sizeof(int16_t);
    // The loop is two seconds long: the third time through sounds, and sounds exactly like the first,
    // so the repeats leave no gap and no shift.
    EXPECT_GT(rms(samples, 0, 2 * second), 0.01);
    int difference = 0;
    for (size_t i = second / 2; i < 3 * second / 2; ++i)
        difference = std::max(difference, std::abs(samples[i] - samples[i + 4 * second]));
    EXPECT_LE(difference, 2);
}

TEST_F(MusicPlayerTest, OpensNoAudioWhenMusicIsOff) {
    settings.EnableMusic = false;
    musicPlayer.start();
    EXPECT_FALSE(musicPlayer.outputOpen());
    EXPECT_FALSE(platform::musicOutputOpen());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    struct stat info;
    EXPECT_NE(stat(deviceFile_.c_str(), &info), 0) << "the disk device was opened";
}

// The level of the first half second of sound.
double openingLevel(const std::vector<int16_t>& samples) {
    const size_t length = kBytesPerSecond / sizeof(int16_t) / 2;
    return samples.size() < length ? 0.0 : rms(samples, 0, length);
}

// Volume works twice, on the output and on the track, so the level goes with its square.
TEST_F(MusicPlayerTest, VolumeScalesTheOutputAtBothStages) {
    const double fullLevel = openingLevel(playFor(1.5));
    ASSERT_GT(fullLevel, 0.01);
    struct Case {
        uint32_t volume;
        double level;
    };
    const Case cases[] = {{50, 0.25}, {20, 0.04}, {0, 0.0}, {250, 1.0}};
    for (const Case& c : cases) {
        unlink(deviceFile_.c_str());
        settings.Volume = c.volume;
        EXPECT_NEAR(openingLevel(playFor(1.5)) / fullLevel, c.level, 0.01 + 0.03 * c.level)
            << "Volume " << c.volume;
    }
}

TEST_F(MusicPlayerTest, RestoresTheOutputVolumeWhenStopped) {
    settings.Volume = 40;
    musicPlayer.start();
    ASSERT_TRUE(musicPlayer.playing());
    EXPECT_EQ(platform::musicOutputVolume(), 40);
    musicPlayer.stop();
    EXPECT_EQ(platform::musicOutputVolume(), 100);
    EXPECT_FALSE(platform::musicOutputOpen());
}

TEST_F(MusicPlayerTest, RunsSilentAndQuietWithoutASoundDevice) {
    struct Case {
        const char* driver;
        const char* device;
    };
    // No driver by that name; a sound system present but no card behind it.
    const Case cases[] = {{"no-such-driver", ""}, {"alsa", "hw:97"}};
    for (const Case& c : cases) {
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        setenv("AUDIODEV", c.device, 1);
        ::testing::internal::CaptureStderr();
        ::testing::internal::CaptureStdout();
        musicPlayer.start();
        EXPECT_FALSE(musicPlayer.outputOpen()) << c.driver;
        EXPECT_FALSE(musicPlayer.playing()) << c.driver;
        musicPlayer.stop();
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << c.driver;
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << c.driver;
    }
    unsetenv("AUDIODEV");
}

TEST_F(MusicPlayerTest, RunsSilentWhenTheTrackIsMissingOrBroken) {
    RarEntry broken;
    broken.path = "music.ogg";
    broken.bytes.assign(4096, 0x5a);
    RarEntry other;
    other.path = "worlds.txt";
    other.bytes = {'x', '\n'};
    for (const std::vector<RarEntry>& entries : {std::vector<RarEntry>{other}, std::vector<RarEntry>{broken}}) {
        useArchive(entries);
        musicPlayer.start();
        EXPECT_TRUE(musicPlayer.outputOpen());
        EXPECT_FALSE(musicPlayer.playing());
        musicPlayer.stop();
        musicPlayer.releaseData();
    }
}

}  // namespace
}  // namespace vantor
