/*
 * Decodes a fixed list of pictures on worker threads and hands each to the thread that asks for
 * it. A job's state, changed under `mutex_`, says who may touch its picture: whoever sets Decoding
 * works on it without the lock, and Done lets find() hand it out. `jobs_` and `byPath_` keep their
 * size after the constructor, so lookups and job references need no lock. A released picture
 * travels back through `released_` for a worker to free.
 */
#include "assets/ImagePrefetch.h"

#include "assets/DataArchive.h"
#include "assets/EmbeddedResources.h"
#include "assets/MemberPath.h"

namespace vantor {
namespace {

// The length test refuses a bare ".jpg"; "A.JPG" passes, since case is folded.
bool endsWithJpg(const std::string& path) {
    return path.size() > 4 && sameMemberPath(path.c_str() + path.size() - 4, ".jpg");
}

}  // namespace

ImagePrefetch::ImagePrefetch(const std::vector<std::string>& memberPaths, int threads) {
    jobs_.resize(memberPaths.size());
    for (size_t i = 0; i < memberPaths.size(); ++i) {
        jobs_[i].path = memberPaths[i];
        // emplace keeps the first of two paths that fold alike, so lookups reach the earlier job.
        byPath_.emplace(foldedMemberPath(memberPaths[i].c_str()), i);
    }
    // Started last, because a worker reads the jobs at once.
    for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

ImagePrefetch::~ImagePrefetch() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so a worker that has just tested its wait condition cannot miss the
        // notify.
        stopping_ = true;
    }
    work_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

std::vector<std::string> ImagePrefetch::jpegMembers() {
    const ResourceBytes archive = findResource(kCustomData, kResDataArchive);
    std::vector<ArchiveMember> members;
    std::string problem;
    std::vector<std::string> paths;
    if (!archive.found || !listArchiveMembers(archive.data, archive.size, &members, &problem)) return paths;
    for (const ArchiveMember& member : members)
        if (endsWithJpg(member.path)) paths.push_back(member.path);
    return paths;
}

void ImagePrefetch::decode(Job& job) {
    Picture& p = job.picture;
    job.decoded = LoadJpeg(job.path.c_str(), false, 0, &p.image, JpegLayout::Rgbx);
    if (job.decoded) buildMipmapChain(4, p.image.width, p.image.height, p.image.pixels.data(), &p.mipmaps);
}

bool ImagePrefetch::jobWaiting() {
    while (next_ < jobs_.size() && jobs_[next_].state != State::Waiting) ++next_;
    return next_ < jobs_.size();
}

void ImagePrefetch::work() {
    for (;;) {
        Job* job = nullptr;
        std::vector<Picture> freeing;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // jobWaiting() is tested last, so with nothing to free and no stop, `next_` is at a
            // waiting job when the wait ends.
            work_.wait(lock, [this] { return stopping_ || !released_.empty() || jobWaiting(); });
            if (!released_.empty()) {
                freeing.swap(released_);
            } else if (stopping_) {
                return;
            } else {
                job = &jobs_[next_++];
                job->state = State::Decoding;
            }
        }
        freeing.clear();  // outside the lock: returning the pages takes a while
        if (job == nullptr) continue;
        decode(*job);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job->state = State::Done;
        }
        done_.notify_all();
    }
}

bool ImagePrefetch::find(const char* path, const Picture** picture) {
    auto found = byPath_.find(foldedMemberPath(path));
    if (found == byPath_.end()) return false;
    Job& job = jobs_[found->second];
    std::unique_lock<std::mutex> lock(mutex_);
    if (job.state == State::Waiting || job.state == State::Released) {
        // No worker has it: decode it here; workers skip jobs that are no longer waiting.
        job.state = State::Decoding;
        lock.unlock();
        decode(job);
        lock.lock();
        job.state = State::Done;
    }
    // True at once after a decode above; otherwise this waits for the worker that holds the job.
    done_.wait(lock, [&job] { return job.state == State::Done; });
    *picture = job.decoded ? &job.picture : nullptr;
    return true;
}

void ImagePrefetch::release(const char* path) {
    auto found = byPath_.find(foldedMemberPath(path));
    if (found == byPath_.end()) return;
    Job& job = jobs_[found->second];
    std::lock_guard<std::mutex> lock(mutex_);
    if (job.state != State::Done) return;
    // A worker gives the pages back, off the thread that uploads.
    if (!workers_.empty()) released_.push_back(std::move(job.picture));
    job.picture = Picture{};
    job.decoded = false;
    // Not Waiting, so workers do not decode it ahead again; only a new find() does.
    job.state = State::Released;
    work_.notify_one();
}

}  // namespace vantor
