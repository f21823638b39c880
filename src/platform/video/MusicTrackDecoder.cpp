// The track decoded with libvorbisfile, reading from the caller's memory.
#include "platform/MusicTrackDecoder.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>

namespace vantor::platform {
namespace {

// A view of the caller's bytes, which must outlive the reader. Both callbacks that change position
// keep it within 0..size.
struct MemoryReader {
    const unsigned char* data;
    size_t size;
    size_t position = 0;
};

size_t readBytes(void* out, size_t size, size_t count, void* source) {
    MemoryReader& r = *static_cast<MemoryReader*>(source);
    const size_t wanted = size * count;
    // Comparing with the remainder cannot underflow, since position never exceeds size. With 4
    // bytes left, a request for 10 copies 4; at the end it copies none, which reads as end of
    // file.
    const size_t n = wanted < r.size - r.position ? wanted : r.size - r.position;
    memcpy(out, r.data + r.position, n);
    r.position += n;
    return size == 0 ? 0 : n / size;
}

int seekBytes(void* source, ogg_int64_t offset, int whence) {
    MemoryReader& r = *static_cast<MemoryReader*>(source);
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r.position)
                                                                          : static_cast<ogg_int64_t>(r.size);
    // With 100 bytes, SEEK_END and -10 lead to 90. Landing exactly on size is allowed; a target
    // outside the data returns -1 and leaves position alone.
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(r.size)) return -1;
    r.position = static_cast<size_t>(to);
    return 0;
}

long tellBytes(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->position); }

class VorbisTrack final : public MusicTrackDecoder {
public:
    VorbisTrack(const unsigned char* data, size_t size) : reader_{data, size} {}
    ~VorbisTrack() override {
        if (open_) ov_clear(&file_);
    }
    bool open() {
        const ov_callbacks callbacks = {readBytes, seekBytes, nullptr, tellBytes};
        // libvorbisfile keeps the address of reader_, so the object must stay where it is while
        // open. open_ stays true if a later check fails, so the destructor still clears the file.
        open_ = ov_open_callbacks(&reader_, &file_, nullptr, 0, callbacks) == 0;
        if (!open_) return false;
        const vorbis_info* info = ov_info(&file_, -1);
        frames_ = ov_pcm_total(&file_, -1);
        if (info == nullptr || info->channels < 1 || frames_ <= 0) return false;
        rate_ = static_cast<int>(info->rate);
        return true;
    }
    int sampleRate() const override { return rate_; }
    int64_t frames() const override { return frames_; }
    bool seek(int64_t frame) override { return ov_pcm_seek(&file_, frame) == 0; }
    // May deliver fewer frames than asked, so callers advance by the result; 0 is the end and -1
    // an error. Mono is doubled into both sides, and channels past the second are dropped.
    long read(float* stereo, long count) override {
        float** planes = nullptr;
        int section = 0;
        const long n = ov_read_float(&file_, &planes, static_cast<int>(count), &section);
        if (n <= 0) return n == 0 ? 0 : -1;
        // Asked again for each block because chained Ogg streams may change their channel count
        // between sections.
        const int channels = ov_info(&file_, section)->channels;
        for (long i = 0; i < n; ++i) {
            stereo[2 * i] = planes[0][i];
            stereo[2 * i + 1] = planes[channels > 1 ? 1 : 0][i];
        }
        return n;
    }

private:
    MemoryReader reader_;
    OggVorbis_File file_{};
    bool open_ = false;
    int rate_ = 0;
    int64_t frames_ = 0;
};

}  // namespace

std::unique_ptr<MusicTrackDecoder> openMusicTrack(const unsigned char* data, size_t size) {
    if (data == nullptr || size == 0) return nullptr;
    auto track = std::make_unique<VorbisTrack>(data, size);
    if (!track->open()) return nullptr;
    return track;
}

}  // namespace vantor::platform
