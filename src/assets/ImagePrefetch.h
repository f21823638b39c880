#pragma once
// JPEG members decoded ahead on worker threads, in the order given, as RGBX (the layout the GL stores
// RGB textures in, so the upload only copies), with their mipmap levels, each kept
// until its upload releases it. The main thread asks for each picture when its texture line comes: it
// takes the decoded one, waits for the worker decoding it, or decodes it itself when no worker has
// started on it yet (or its picture was released), so it never waits on work not begun.
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "assets/LoadJpeg.h"
#include "assets/MipmapChain.h"

namespace vantor {

class ImagePrefetch {
public:
    ImagePrefetch(const std::vector<std::string>& memberPaths, int threads);
    ~ImagePrefetch();
    ImagePrefetch(const ImagePrefetch&) = delete;
    ImagePrefetch& operator=(const ImagePrefetch&) = delete;

    struct Picture {
        JpegImage image;
        MipmapChain mipmaps;  // empty when a side is not a power of two
    };
    // False when `path` is not one of the members given; else true, with the decoded picture, or null
    // when the member is missing or does not decode. The picture stays valid while the prefetch lives.
    bool find(const char* path, const Picture** picture);
    // Frees the decoded picture of `path` once it is uploaded; asked for again, it is decoded again.
    void release(const char* path);

    // The archive's JPEG members in archive order.
    static std::vector<std::string> jpegMembers();

private:
    enum class State { Waiting, Decoding, Done, Released };
    struct Job {
        std::string path;
        State state = State::Waiting;
        bool decoded = false;
        Picture picture;
    };

    void work();
    void decode(Job& job);
    bool jobWaiting();  // with the lock held; moves `next_` to the first job still waiting

    std::vector<Job> jobs_;
    std::unordered_map<std::string, size_t> byPath_;  // folded path -> job
    size_t next_ = 0;  // the first job no one has claimed
    bool stopping_ = false;
    std::vector<Picture> released_;  // uploaded pictures for a worker to free
    std::mutex mutex_;
    std::condition_variable done_;
    std::condition_variable work_;  // a job waiting, a picture to free, or stopping
    std::vector<std::thread> workers_;
};

}  // namespace vantor
