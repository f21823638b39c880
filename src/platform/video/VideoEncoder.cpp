// The video file through FFmpeg's libraries: libswscale turns each RGBA picture into the encoder's
// planes on the caller's thread, libswresample brings the sound to the encoder's rate, and one worker
// thread feeds the encoders (which run threads of their own) and writes the packets.
#include "platform/VideoEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/UsableCores.h"

namespace vantor::platform {
namespace {

// Pictures converted and waiting for the encoder: enough to keep both sides busy, few enough to bound
// the memory.
constexpr int kFramesInFlight = 4;

// One row ties a file extension to the FFmpeg muxer and encoders used for it. The extension is
// stored in lower case with its dot, as containerFor() compares it.
struct Container {
    const char* extension;
    const char* muxer;
    const char* videoEncoder;
    const char* soundEncoder;
};
const Container containers[] = {
    {".mp4", "mp4", "libx264", "aac"},
    {".webm", "webm", "libvpx-vp9", "libopus"},
    {".mkv", "matroska", "libvpx-vp9", "libopus"},
};

const Container* containerFor(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "/a.b/clip" has no extension, while
    // "/a/clip.MP4" yields ".mp4" once lowered.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return nullptr;
    std::string extension = path.substr(dot);
    for (char& c : extension) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    for (const Container& c : containers)
        if (extension == c.extension) return &c;
    return nullptr;
}

std::string errorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Whoever takes an item from the queue takes over its frame. The video flag picks the encoder and
// also decides whether the frame is recycled or freed.
struct Queued {
    AVFrame* frame;  // nullptr: the end
    bool video;
};

// open() must succeed before addFrame() or addSound(), and finish() comes last. The calling thread
// owns the scaler, resampler, FIFO and timestamps; from its start until it is joined, the worker
// alone uses the encoders and the output. The two sides meet only in queue_, freeFrames_ and
// problem_, all guarded by mutex_.
class FfmpegVideoEncoder final : public VideoEncoder {
public:
    FfmpegVideoEncoder(const std::string& path, const VideoFormat& format)
        : path_(path), partPath_(path + ".partial"), format_(format) {}

    ~FfmpegVideoEncoder() override {
        // The worker must be gone before anything it uses is freed. Frames it left behind are
        // still in queue_ or freeFrames_ and are released from there.
        stopWorker();
        for (AVFrame* f : freeFrames_) av_frame_free(&f);
        for (Queued& q : queue_) av_frame_free(&q.frame);
        avcodec_free_context(&video_);
        avcodec_free_context(&sound_);
        sws_freeContext(scaler_);
        swr_free(&resampler_);
        if (fifo_ != nullptr) av_audio_fifo_free(fifo_);
        // Uninitialising the pool only gives up this reference to it; its memory goes when the
        // last picture buffer taken from it is released.
        av_buffer_pool_uninit(&picturePool_);
        if (out_ != nullptr) {
            if (out_->pb != nullptr) avio_closep(&out_->pb);
            avformat_free_context(out_);
        }
        // Unless finish() succeeded, the half-written file is deleted, which also covers a failed
        // open().
        if (!finished_) remove(partPath_.c_str());
    }

    // On failure everything built so far stays in the members for the destructor to release.
    // Streams are added before the header is written, because the header describes them.
    bool open(const Container& container, std::string* problem) {
        const AVCodec* videoCodec = avcodec_find_encoder_by_name(container.videoEncoder);
        const AVCodec* soundCodec = avcodec_find_encoder_by_name(container.soundEncoder);
        if (videoCodec == nullptr || (format_.withSound && soundCodec == nullptr)) {
            *problem = std::string("the installed FFmpeg libraries have no ") +
                       (videoCodec == nullptr ? container.videoEncoder : container.soundEncoder) + " encoder for " +
                       container.extension;
            return false;
        }
        // The muxer is named outright because the path ends in ".partial", from which FFmpeg could
        // not guess a format.
        if (avformat_alloc_output_context2(&out_, nullptr, container.muxer, partPath_.c_str()) < 0 || out_ == nullptr) {
            *problem = std::string("the installed FFmpeg libraries cannot write ") + container.extension + " files";
            return false;
        }
        if (!openVideo(videoCodec, problem)) return false;
        if (format_.withSound && !openSound(soundCodec, problem)) return false;
        const int opened = avio_open(&out_->pb, partPath_.c_str(), AVIO_FLAG_WRITE);
        if (opened < 0) {
            *problem = path_ + ": cannot be written: " + errorText(opened);
            return false;
        }
        AVDictionary* options = nullptr;
        // An MP4 player may start before the whole file has arrived.
        if (strcmp(container.muxer, "mp4") == 0) av_dict_set(&options, "movflags", "+faststart", 0);
        const int written = avformat_write_header(out_, &options);
        av_dict_free(&options);
        if (written < 0) {
            *problem = path_ + ": " + errorText(written);
            return false;
        }
        // Started last, so a failed open() leaves no thread to stop and the encoders are fully set
        // up before the worker touches them.
        worker_ = std::thread([this] { encodeQueued(); });
        return true;
    }

    bool addFrame(const unsigned char* rgbaBottomUp) override {
        // Blocks while all kFramesInFlight frames are queued or being encoded, which slows the
        // caller to the encoder's pace. Returns nullptr once anything has failed.
        AVFrame* frame = takeFreeFrame();
        if (frame == nullptr) return false;
        // The picture buffers come from a pool, so the encoder may keep one referenced while the next is
        // filled; nothing is copied besides the conversion itself.
        frame->buf[0] = av_buffer_pool_get(picturePool_);
        if (frame->buf[0] == nullptr) {
            av_frame_free(&frame);
            return fail("out of memory for a picture");
        }
        frame->format = video_->pix_fmt;
        frame->width = format_.width;
        frame->height = format_.height;
        av_image_fill_arrays(frame->data, frame->linesize, frame->buf[0]->data, video_->pix_fmt, format_.width,
                             format_.height, 32);
        // Read from the last row up: the picture is stored bottom row first.
        const int stride = format_.width * 4;
        // Starts at the last stored row and steps backwards. For a 4x3 picture the stride is 16,
        // so rows are read at bytes 32, 16 and 0.
        const uint8_t* source[1] = {rgbaBottomUp + static_cast<size_t>(stride) * (format_.height - 1)};
        const int sourceStride[1] = {-stride};
        sws_scale(scaler_, source, sourceStride, 0, format_.height, frame->data, frame->linesize);
        // The video time base is one frame, so the timestamp is a plain picture count: at 30
        // frames per second, 45 stands for 1.5 seconds.
        frame->pts = nextVideoPts_++;
        push({frame, true});
        return !failed();
    }

    bool addSound(const float* samples, int frames) override {
        // Without a sound stream, or with nothing to add, the call only reports whether encoding
        // still works. Otherwise samples holds interleaved stereo, two floats for each frame.
        if (sound_ == nullptr || frames <= 0) return !failed();
        const uint8_t* in[1] = {reinterpret_cast<const uint8_t*>(samples)};
        return resampleInto(in, frames) && queueSoundFrames(false);
    }

    bool finish(std::string* problem) override {
        bool ok = true;
        // The resampler is drained first, then the FIFO including its short rest. Both must
        // precede the end mark, since the worker takes nothing from the queue after it.
        if (sound_ != nullptr) ok = resampleInto(nullptr, 0) && queueSoundFrames(true);
        push({nullptr, false});
        // Once joined, the worker has flushed the encoders or given up, and the output belongs to
        // this thread again, so the trailer can be written.
        if (worker_.joinable()) worker_.join();
        if (ok && !failed()) {
            const int trailer = av_write_trailer(out_);
            // Closing flushes buffered bytes, so an error here, such as a full disk, counts as a
            // failure and prevents the rename.
            const int closed = avio_closep(&out_->pb);
            if (trailer < 0 || closed < 0) fail(errorText(trailer < 0 ? trailer : closed));
        }
        // The final name appears only after the trailer is written and the file closed, so an
        // incomplete recording never takes it.
        if (!failed() && rename(partPath_.c_str(), path_.c_str()) != 0) fail(std::string("cannot be named: ") + strerror(errno));
        if (failed()) {
            // failed() has released the mutex by now. It is not recursive, so neither failed() nor
            // fail() may be called while this lock is held.
            std::lock_guard<std::mutex> lock(mutex_);
            *problem = path_ + ": " + problem_;
            return false;
        }
        finished_ = true;
        return true;
    }

private:
    bool openVideo(const AVCodec* codec, std::string* problem) {
        video_ = avcodec_alloc_context3(codec);
        video_->width = format_.width;
        video_->height = format_.height;
        video_->time_base = AVRational{1, format_.framesPerSecond};
        video_->framerate = AVRational{format_.framesPerSecond, 1};
        video_->pix_fmt = AV_PIX_FMT_YUV420P;
        video_->gop_size = format_.framesPerSecond * 2;  // a seek lands within two seconds
        video_->color_range = AVCOL_RANGE_MPEG;
        video_->colorspace = AVCOL_SPC_BT709;
        video_->color_primaries = AVCOL_PRI_BT709;
        video_->color_trc = AVCOL_TRC_BT709;
        video_->thread_count = usableCores();
        // Such containers keep the codec headers in their own header instead of in the stream. The
        // flag has to be set before the encoder is opened.
        if (out_->oformat->flags & AVFMT_GLOBALHEADER) video_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        const double q = std::clamp(format_.quality, 0, 100);
        AVDictionary* options = nullptr;
        char crf[16];
        if (codec->id == AV_CODEC_ID_H264) {
            snprintf(crf, sizeof crf, "%.1f", 40.0 - q * 0.3);  // 40 at 0, 17.5 at 75, 10 at 100
            av_dict_set(&options, "crf", crf, 0);
            av_dict_set(&options, "preset", "veryfast", 0);
        } else {
            // A lower CRF means better quality. Adding 0.5 makes the cast round to the nearest
            // whole number: quality 10 gives 53.1 and so 53.
            snprintf(crf, sizeof crf, "%d", static_cast<int>(56.0 - q * 0.34 + 0.5));  // 56, 30, 22
            av_dict_set(&options, "crf", crf, 0);
            // With a rate above zero, libvpx would take it as a ceiling on the CRF setting.
            video_->bit_rate = 0;  // constant quality
            av_dict_set(&options, "deadline", "realtime", 0);
            av_dict_set(&options, "cpu-used", "8", 0);
            av_dict_set(&options, "row-mt", "1", 0);
            // The option is a power of two: "2" means four tile columns and "1" means two. More
            // columns let more threads work on a wide picture.
            av_dict_set(&options, "tile-columns", format_.width >= 1280 ? "2" : "1", 0);
        }
        const int opened = avcodec_open2(video_, codec, &options);
        av_dict_free(&options);
        if (opened < 0) {
            *problem = std::string("the ") + codec->name + " encoder does not take this video: " + errorText(opened);
            return false;
        }
        AVStream* stream = avformat_new_stream(out_, nullptr);
        stream->time_base = video_->time_base;
        stream->avg_frame_rate = video_->framerate;
        // Copied after the encoder is opened, because only then are its final parameters and any
        // global headers filled in.
        avcodec_parameters_from_context(stream->codecpar, video_);
        videoStream_ = stream->index;
        // The alignment of 32 must match the one addFrame() passes to av_image_fill_arrays(), or
        // the planes would not fit the buffer.
        picturePool_ = av_buffer_pool_init(
            av_image_get_buffer_size(video_->pix_fmt, format_.width, format_.height, 32), av_buffer_allocz);
        // These are empty shells without picture memory. Their number limits the queue, while the
        // pool may hand out further buffers when the encoder keeps references to earlier pictures.
        for (int i = 0; i < kFramesInFlight; ++i) freeFrames_.push_back(av_frame_alloc());
        scaler_ = sws_alloc_context();
        av_opt_set_int(scaler_, "srcw", format_.width, 0);
        av_opt_set_int(scaler_, "srch", format_.height, 0);
        av_opt_set_int(scaler_, "src_format", AV_PIX_FMT_RGBA, 0);
        av_opt_set_int(scaler_, "dstw", format_.width, 0);
        av_opt_set_int(scaler_, "dsth", format_.height, 0);
        av_opt_set_int(scaler_, "dst_format", video_->pix_fmt, 0);
        av_opt_set_int(scaler_, "sws_flags", SWS_BILINEAR | SWS_ACCURATE_RND, 0);
        av_opt_set_int(scaler_, "threads", std::min(usableCores(), 8), 0);
        if (sws_init_context(scaler_, nullptr, nullptr) < 0) {
            *problem = "libswscale cannot convert the pictures";
            return false;
        }
        // The file is tagged BT.709, so the conversion uses its coefficients.
        const int* coefficients = sws_getCoefficients(SWS_CS_ITU709);
        // The 1 marks the RGBA input as full range and the first 0 the output as limited range,
        // matching AVCOL_RANGE_MPEG above: black becomes luma 16 and white 235. The last three
        // values leave brightness, contrast and saturation unchanged.
        sws_setColorspaceDetails(scaler_, coefficients, 1, coefficients, 0, 0, 1 << 16, 1 << 16);
        return true;
    }

    bool openSound(const AVCodec* codec, std::string* problem) {
        sound_ = avcodec_alloc_context3(codec);
        sound_->sample_fmt = codec->sample_fmts != nullptr ? codec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
        int rate = codec->supported_samplerates == nullptr ? format_.soundRate : 0;
        // An exact match wins wherever it stands in the list; 48000 is the second choice and the
        // first listed rate the last. For 44100 in a list of 96000, 48000, 44100, the loop takes
        // 48000 and then replaces it with 44100.
        for (const int* r = codec->supported_samplerates; r != nullptr && *r != 0; ++r)
            if (*r == format_.soundRate || (rate == 0 && *r == 48000)) rate = *r;
        if (rate == 0) rate = codec->supported_samplerates[0];
        sound_->sample_rate = rate;
        sound_->time_base = AVRational{1, rate};
        av_channel_layout_default(&sound_->ch_layout, 2);
        sound_->bit_rate = codec->id == AV_CODEC_ID_OPUS ? 128000 : 192000;
        if (out_->oformat->flags & AVFMT_GLOBALHEADER) sound_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        const int opened = avcodec_open2(sound_, codec, nullptr);
        if (opened < 0) {
            *problem = std::string("the ") + codec->name + " encoder does not take this sound: " + errorText(opened);
            return false;
        }
        AVStream* stream = avformat_new_stream(out_, nullptr);
        stream->time_base = sound_->time_base;
        avcodec_parameters_from_context(stream->codecpar, sound_);
        soundStream_ = stream->index;
        AVChannelLayout stereo;
        av_channel_layout_default(&stereo, 2);
        // The output side is given first, then the input: interleaved float stereo at the caller's
        // rate.
        if (swr_alloc_set_opts2(&resampler_, &sound_->ch_layout, sound_->sample_fmt, rate, &stereo, AV_SAMPLE_FMT_FLT,
                                format_.soundRate, 0, nullptr) < 0 ||
            swr_init(resampler_) < 0) {
            *problem = "libswresample cannot bring the music to the encoder's rate";
            return false;
        }
        // Starts with room for one second and grows when a write needs more.
        fifo_ = av_audio_fifo_alloc(sound_->sample_fmt, 2, rate);
        // A frame size of 0 means that the encoder accepts any length, so 1024 samples are used.
        frameSamples_ = sound_->frame_size > 0 ? sound_->frame_size : 1024;
        return true;
    }

    // Resamples into the FIFO; in == nullptr drains what the resampler still holds.
    bool resampleInto(const uint8_t** in, int frames) {
        // An upper bound that includes samples the resampler held back earlier, so it can be above
        // zero even for 0 new frames.
        const int room = swr_get_out_samples(resampler_, frames);
        if (room <= 0) return true;
        resampled_.resize(static_cast<size_t>(room) * 2 * av_get_bytes_per_sample(sound_->sample_fmt));
        // The second pointer matters to planar formats only. With room for 1000 float samples the
        // buffer has 8000 bytes and the right channel starts at 4000.
        uint8_t* planes[2] = {resampled_.data(), resampled_.data() + resampled_.size() / 2};
        const int made = swr_convert(resampler_, planes, room, in, frames);
        if (made < 0) return fail("libswresample failed");
        void* data[2] = {planes[0], planes[1]};
        if (av_sample_fmt_is_planar(sound_->sample_fmt) == 0) data[1] = nullptr;
        // Planar formats take the two halves; interleaved ones the whole buffer from its start.
        if (made > 0 && av_audio_fifo_write(fifo_, data, made) < made) return fail("out of memory for sound");
        return true;
    }

    // Whole encoder frames from the FIFO; at the end also the rest, padded with silence where the
    // encoder takes no short last frame.
    bool queueSoundFrames(bool last) {
        const bool shortLast = (sound_->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME) != 0;
        // With 2500 samples waiting and frames of 1024, two full frames leave and 452 samples stay
        // for the next call. At the end these go out as a frame of 452, or of 1024 with 572 silent
        // samples.
        while (av_audio_fifo_size(fifo_) >= frameSamples_ || (last && av_audio_fifo_size(fifo_) > 0)) {
            const int available = std::min(av_audio_fifo_size(fifo_), frameSamples_);
            AVFrame* frame = av_frame_alloc();
            frame->nb_samples = shortLast ? available : frameSamples_;
            frame->format = sound_->sample_fmt;
            frame->sample_rate = sound_->sample_rate;
            av_channel_layout_copy(&frame->ch_layout, &sound_->ch_layout);
            if (av_frame_get_buffer(frame, 0) < 0) {
                av_frame_free(&frame);
                return fail("out of memory for sound");
            }
            // Silence goes in before the samples, so whatever the read does not cover stays
            // silent.
            av_samples_set_silence(frame->data, 0, frame->nb_samples, 2, sound_->sample_fmt);
            av_audio_fifo_read(fifo_, reinterpret_cast<void**>(frame->data), available);
            frame->pts = nextSoundPts_;
            // Sound timestamps count samples at the encoder's rate, matching its time base of
            // 1/rate.
            nextSoundPts_ += frame->nb_samples;
            push({frame, false});
        }
        return !failed();
    }

    AVFrame* takeFreeFrame() {
        std::unique_lock<std::mutex> lock(mutex_);
        // A failure has to end the wait as well: the worker quits after one, and no further frame
        // would be freed.
        frameFreed_.wait(lock, [this] { return !freeFrames_.empty() || !problem_.empty(); });
        if (!problem_.empty()) return nullptr;
        AVFrame* frame = freeFrames_.back();
        freeFrames_.pop_back();
        return frame;
    }

    // Never blocks, and accepts items even after the worker has quit; the destructor frees those.
    // Only pictures are held back, through takeFreeFrame().
    void push(Queued item) {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(item);
        queued_.notify_one();
    }

    // Keeps the first problem, since later ones tend to follow from it, and wakes a caller waiting
    // for a frame. Returns false so callers can pass it straight on. mutex_ must not be held here.
    bool fail(const std::string& problem) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (problem_.empty()) problem_ = problem;
        frameFreed_.notify_all();
        return false;
    }
    bool failed() {
        std::lock_guard<std::mutex> lock(mutex_);
        return !problem_.empty();
    }

    void stopWorker() {
        if (!worker_.joinable()) return;
        // Recording a problem first makes the worker drop pending frames instead of encoding them;
        // the end mark then wakes it if it was waiting on an empty queue.
        fail("stopped");
        push({nullptr, false});
        worker_.join();
    }

    // The worker: frames to the encoders in the order they came, packets into the file.
    void encodeQueued() {
        for (;;) {
            Queued item;
            {
                // The lock covers only the removal, so the caller can keep queuing while a frame
                // is encoded.
                std::unique_lock<std::mutex> lock(mutex_);
                queued_.wait(lock, [this] { return !queue_.empty(); });
                item = queue_.front();
                queue_.pop_front();
            }
            if (item.frame == nullptr) break;
            AVCodecContext* codec = item.video ? video_ : sound_;
            const bool ok = !failed() && send(codec, item.video ? videoStream_ : soundStream_, item.frame);
            if (item.video) {
                // Gives up this reference to the picture buffer, though the encoder may still hold
                // its own. It also resets the frame's fields, which is why addFrame() sets format
                // and size each time.
                av_frame_unref(item.frame);
                std::lock_guard<std::mutex> lock(mutex_);
                freeFrames_.push_back(item.frame);
                frameFreed_.notify_one();
            } else {
                av_frame_free(&item.frame);
            }
            // Leaves only after the frame is recycled or freed, so nothing is lost when encoding
            // fails.
            if (!ok) return;
        }
        if (failed()) return;
        // Encoders hold back frames for their own use; a null frame makes each give up its
        // remaining packets before finish() writes the trailer.
        if (send(video_, videoStream_, nullptr) && sound_ != nullptr) send(sound_, soundStream_, nullptr);
    }

    // One frame (nullptr: the end of the stream) to an encoder, and every packet it has ready to the file.
    bool send(AVCodecContext* codec, int streamIndex, AVFrame* frame) {
        // Each earlier call drained the encoder until it asked for more input, so it has room for
        // this frame.
        int result = avcodec_send_frame(codec, frame);
        if (result < 0) return fail(std::string(codec->codec->name) + ": " + errorText(result));
        AVPacket* packet = av_packet_alloc();
        while ((result = avcodec_receive_packet(codec, packet)) == 0) {
            // The muxer may have changed the stream's time base when writing the header. With
            // 1/1000 there and 1/30 in the encoder, timestamp 3 becomes 100.
            av_packet_rescale_ts(packet, codec->time_base, out_->streams[streamIndex]->time_base);
            packet->stream_index = streamIndex;
            // Takes over the packet's data and leaves the packet blank for the next round. It may
            // hold packets back to put sound and video in time order.
            result = av_interleaved_write_frame(out_, packet);
            if (result < 0) break;
        }
        av_packet_free(&packet);
        // EAGAIN means the encoder wants more input and EOF that it is fully drained; both are the
        // normal ways out of the loop.
        if (result < 0 && result != AVERROR(EAGAIN) && result != AVERROR_EOF) return fail(errorText(result));
        return true;
    }

    std::string path_, partPath_;
    VideoFormat format_;
    AVFormatContext* out_ = nullptr;
    AVCodecContext* video_ = nullptr;
    AVCodecContext* sound_ = nullptr;
    int videoStream_ = 0, soundStream_ = 0;
    SwsContext* scaler_ = nullptr;
    SwrContext* resampler_ = nullptr;
    AVAudioFifo* fifo_ = nullptr;
    AVBufferPool* picturePool_ = nullptr;
    // Kept between calls so that its memory is reused.
    std::vector<uint8_t> resampled_;
    int frameSamples_ = 1024;
    int64_t nextVideoPts_ = 0, nextSoundPts_ = 0;
    bool finished_ = false;

    std::thread worker_;
    // Guards queue_, freeFrames_ and problem_. An empty problem_ means that nothing has failed.
    std::mutex mutex_;
    std::condition_variable queued_, frameFreed_;
    std::deque<Queued> queue_;
    std::vector<AVFrame*> freeFrames_;
    std::string problem_;
};

}  // namespace

// Returns nullptr with the reason in problem, which must not be null. An encoder that fails to
// open is destroyed here, and its partial file goes with it.
std::unique_ptr<VideoEncoder> openVideoEncoder(const std::string& path, const VideoFormat& format, std::string* problem) {
    const Container* container = containerFor(path);
    if (container == nullptr) {
        *problem = path + ": the extension names no video container (.mp4, .webm or .mkv)";
        return nullptr;
    }
    // Applies to FFmpeg's logging in the whole process, not just to this encoder.
    av_log_set_level(AV_LOG_ERROR);
    auto encoder = std::make_unique<FfmpegVideoEncoder>(path, format);
    if (!encoder->open(*container, problem)) return nullptr;
    return encoder;
}

}  // namespace vantor::platform
