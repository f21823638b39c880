/*
 * Encodes two channels of float samples as Vorbis and stores them in one Ogg file. Samples go into
 * the encoder in small blocks; it hands back analysis blocks, these become packets, the stream
 * gathers packets into pages, and the pages go to disk. The three header packets must enter the
 * stream before the first audio packet. A failed write ends the loops early, but the teardown at
 * the end still runs.
 */
#include "VorbisWriter.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

namespace musicgen {
namespace {

// A fixed stream serial number: Ogg picks a random one by custom, which would change the bytes each build.
constexpr int kStreamSerial = 0x56414d31;
constexpr int kBlockFrames = 1024;

// With flush set, a page comes out even when it is part full; without it, packets wait until
// libogg has enough for a page. A short write returns false at once.
bool writePages(ogg_stream_state& stream, FILE* file, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (fwrite(page.header, 1, page.header_len, file) != static_cast<size_t>(page.header_len) ||
            fwrite(page.body, 1, page.body_len, file) != static_cast<size_t>(page.body_len))
            return false;
    }
    return true;
}

}  // namespace

bool writeOggVorbis(const std::string& path, const float* left, const float* right, size_t frames, int sampleRate,
                    float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, sampleRate, quality) != 0) {
        fprintf(stderr, "musicgen: the Vorbis encoder refused %d Hz stereo at quality %.2f\n", sampleRate, quality);
        vorbis_info_clear(&info);
        return false;
    }
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr) {
        perror(path.c_str());
        vorbis_info_clear(&info);
        return false;
    }

    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "Vantor 3D: Drift");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kStreamSerial);

    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream, &identification);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    bool ok = writePages(stream, file, true);  // audio starts on a fresh page

    size_t done = 0;
    bool ended = false;
    while (ok && !ended) {
        // The last block may be shorter: 2500 frames go in as 1024, 1024 and 452, and the next
        // pass finds n at 0. Zero frames reach the end-of-stream branch straight away.
        size_t n = frames - done < static_cast<size_t>(kBlockFrames) ? frames - done : kBlockFrames;
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
            ended = true;
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            std::copy(left + done, left + done + n, buffer[0]);
            std::copy(right + done, right + done + n, buffer[1]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        // One write may complete no block or several, so the encoder is drained after each. The
        // pass that sets `ended` still comes through here, which brings out the final packets.
        while (ok && vorbis_analysis_blockout(&dsp, &block) == 1) {
            // The null packet leaves the output to the bitrate manager, from which the next calls
            // fetch it.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (ok && vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                ok = writePages(stream, file, false);
            }
        }
    }
    if (ok) ok = writePages(stream, file, true);

    // The encoder state refers to `info`, so `info` is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // Buffered bytes may reach the disk only on closing, so a failure here counts as a failed
    // write.
    if (fclose(file) != 0) ok = false;
    if (!ok) fprintf(stderr, "musicgen: could not write %s\n", path.c_str());
    return ok;
}

}  // namespace musicgen
