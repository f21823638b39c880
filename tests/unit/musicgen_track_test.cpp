// The shipped music track as a listener gets it: the generator's Ogg file decoded with libvorbisfile.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct DecodedTrack {
    int channels = 0;
    long rate = 0;
    std::vector<float> left, right;
    long fileBytes = 0;
};

bool decode(const char* path, DecodedTrack& track) {
    OggVorbis_File file;
    if (ov_fopen(path, &file) != 0) return false;
    vorbis_info* info = ov_info(&file, -1);
    track.channels = info->channels;
    track.rate = info->rate;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames < 0) {
            ov_clear(&file);
            return false;
        }
        if (frames == 0) break;
        track.left.insert(track.left.end(), pcm[0], pcm[0] + frames);
        track.right.insert(track.right.end(), pcm[info->channels > 1 ? 1 : 0], pcm[info->channels > 1 ? 1 : 0] + frames);
    }
    ov_clear(&file);
    if (FILE* f = fopen(path, "rb")) {
        fseek(f, 0, SEEK_END);
        track.fileBytes = ftell(f);
        fclose(f);
    }
    return true;
}

const DecodedTrack& shippedTrack() {
    static DecodedTrack track;
    static bool decoded = decode(VANTOR_BINARY_DIR "/gen/music/music.ogg", track);
    EXPECT_TRUE(decoded);
    return track;
}

double rms(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

double decibels(double level) { return 20.0 * std::log10(level); }

TEST(MusicTrack, IsAStereoTrackOfAtLeastThreeMinutes) {
    const DecodedTrack& track = shippedTrack();
    EXPECT_EQ(track.channels, 2);
    EXPECT_EQ(track.rate, 44100);
    EXPECT_GE(track.left.size(), 180u * 44100u);
    EXPECT_LT(track.fileBytes, 5 * 1024 * 1024);
}

// Loud enough to hear, never clipping, and no dropouts: every second of it sounds.
TEST(MusicTrack, LevelsStayInAComfortableRange) {
    const DecodedTrack& track = shippedTrack();
    ASSERT_FALSE(track.left.empty());
    float peak = 0.0f;
    for (size_t i = 0; i < track.left.size(); ++i) peak = std::max({peak, std::fabs(track.left[i]), std::fabs(track.right[i])});
    EXPECT_LT(decibels(peak), -1.0);
    for (const std::vector<float>* channel : {&track.left, &track.right}) {
        double overall = decibels(rms(*channel, 0, channel->size()));
        EXPECT_GT(overall, -26.0);
        EXPECT_LT(overall, -12.0);
        for (size_t from = 0; from + 44100 <= channel->size(); from += 44100)
            EXPECT_GT(decibels(rms(*channel, from, from + 44100)), -40.0) << "silent second at " << from / 44100;
    }
    // Neither side dominates.
    EXPECT_NEAR(decibels(rms(track.left, 0, track.left.size()) / rms(track.right, 0, track.right.size())), 0.0, 1.5);
}

// Played in a loop, the last sample is followed by the first: there must be no step there, and the
// sound must go on at the same level.
TEST(MusicTrack, LoopPointHasNoJump) {
    const DecodedTrack& track = shippedTrack();
    ASSERT_GT(track.left.size(), 44100u);
    const size_t n = track.left.size();
    const size_t near = 4410;  // a tenth of a second either side
    for (const std::vector<float>* channel : {&track.left, &track.right}) {
        const std::vector<float>& x = *channel;
        // How far each sample departs from a straight continuation of the two before it.
        auto departure = [&](size_t i) {  // i counts round the loop
            float a = x[(i + n - 2) % n], b = x[(i + n - 1) % n], c = x[i % n];
            return std::fabs(c - (2.0f * b - a));
        };
        float usual = 0.0f;
        for (size_t k = 1; k <= near; ++k) usual = std::max({usual, departure(n - k), departure(k + 1)});
        EXPECT_LE(departure(0), usual);
        EXPECT_LE(departure(1), usual);
        double before = rms(x, n - 22050, n), after = rms(x, 0, 22050);
        EXPECT_NEAR(decibels(after / before), 0.0, 3.0);
    }
}

}  // namespace
