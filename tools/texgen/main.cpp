// Paints the data set's textures and the executable's pictures.
//   texgen ARCHIVE_ROOT PICTURE_DIR [--threads N] [--only TEXT]
// Output depends only on the catalogue and the fixed seeds, never on the threads or the clock.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Catalogue.h"
#include "ImageFiles.h"

namespace {

constexpr int kJpegQuality = 88;

// The picture is borrowed from the lists in main, which must outlive the jobs and not be resized
// while these exist.
struct Job {
    const texgen::Picture* picture;
    std::string file;
};

bool make(const Job& job) {
    const texgen::Picture& p = *job.picture;
    texgen::Image image = p.paint(p.width, p.height, texgen::seedOf(p));
    // A painter chooses its own image size, so the result is checked against the catalogue before
    // anything is written.
    if (image.width != p.width || image.height != p.height) {
        std::fprintf(stderr, "texgen: %s painted at %dx%d instead of %dx%d\n", p.path.c_str(), image.width,
                     image.height, p.width, p.height);
        return false;
    }
    // Starts false so that a format outside the cases counts as a failed write.
    bool ok = false;
    switch (p.format) {
    case texgen::Picture::Format::Jpeg: ok = texgen::writeJpeg(image, job.file, kJpegQuality); break;
    case texgen::Picture::Format::Tga: ok = texgen::writeTga(image, job.file); break;
    case texgen::Picture::Format::Png: ok = texgen::writePng(image, job.file); break;
    }
    if (!ok) std::fprintf(stderr, "texgen: cannot write %s\n", job.file.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: texgen ARCHIVE_ROOT PICTURE_DIR [--threads N] [--only TEXT]\n");
        return 2;
    }
    namespace fs = std::filesystem;
    fs::path archiveRoot = argv[1], pictureDir = argv[2];
    // A few threads: the build runs other jobs beside this one.
    unsigned threads = std::min(4u, std::max(1u, std::thread::hardware_concurrency()));
    std::string only;
    // Options are read in pairs: a last option without a value and unknown names are passed over.
    // A thread count that is no number becomes 1.
    for (int i = 3; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--threads") == 0) threads = static_cast<unsigned>(std::max(1, std::atoi(argv[i + 1])));
        else if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
    }

    std::vector<texgen::Picture> archive = texgen::archivePictures(), executable = texgen::executablePictures();
    std::vector<Job> jobs;
    auto plan = [&](const std::vector<texgen::Picture>& pictures, const fs::path& root) {
        for (const texgen::Picture& p : pictures) {
            // The filter matches any part of the catalogue path, with case respected.
            if (!only.empty() && p.path.find(only) == std::string::npos) continue;
            fs::path file = root / p.path;
            std::error_code ec;
            // Folders are made here, before the workers start. An error is not reported now; a
            // folder that is still missing makes the job's write fail.
            fs::create_directories(file.parent_path(), ec);
            jobs.push_back({&p, file.string()});
        }
    };
    plan(archive, archiveRoot);
    plan(executable, pictureDir);

    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::vector<std::thread> workers;
    // No more workers than jobs; when the filter leaves none, no thread starts and the exit code
    // is 0.
    for (unsigned t = 0; t < std::min<size_t>(threads, jobs.size()); ++t)
        workers.emplace_back([&] {
            // The atomic counter hands every index to one worker, and each leaves at its first
            // index past the end. A failed job sets the flag but does not stop the others.
            for (size_t i; (i = next++) < jobs.size();)
                if (!make(jobs[i])) failed = true;
        });
    // The workers use main's locals by reference, so they must all end before the flag is read and
    // the lists go away.
    for (std::thread& w : workers) w.join();
    return failed ? 1 : 0;
}
