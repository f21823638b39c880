// musicgen: synthesises the show's ambient music track and writes it as Ogg Vorbis.
//   musicgen [--seconds N] OUT.ogg
// Without --seconds: the whole track. With it: a loop of N seconds built from the track's opening,
// for tests that need real music quickly.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Mixdown.h"
#include "Score.h"
#include "Synthesis.h"
#include "VorbisWriter.h"

namespace {

int usage() {
    fprintf(stderr, "usage: musicgen [--seconds N] OUT.ogg\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = musicgen::kTrackSeconds;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            char* end = nullptr;
            seconds = strtod(argv[++i], &end);
            if (*end != '\0' || !(seconds >= 0.5 && seconds <= musicgen::kTrackSeconds)) {
                fprintf(stderr, "musicgen: --seconds wants a number from 0.5 to %.0f\n", musicgen::kTrackSeconds);
                return 2;
            }
        } else if (argv[i][0] == '-' || !out.empty()) {
            return usage();
        } else {
            out = argv[i];
        }
    }
    if (out.empty()) return usage();

    musicgen::Score score = musicgen::composeScore(seconds);
    musicgen::LoopBuffer track = musicgen::mixdown(score);
    return musicgen::writeOggVorbis(out, track.left(), track.right(), track.frames(), musicgen::kSampleRate, 0.4f)
               ? 0
               : 1;
}
