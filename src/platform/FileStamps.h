#pragma once
// When a file last changed, as the host's file system tells it: enough to notice an edit by polling,
// which serves every system alike. Asking allocates nothing, so a frame may ask.
#include <cstdint>
#include <filesystem>

namespace vantor::platform {

struct FileStamp {
    bool exists = false;
    int64_t modified = 0;  // file-system ticks; only compared
    uint64_t size = 0;

    bool operator==(const FileStamp& other) const {
        return exists == other.exists && modified == other.modified && size == other.size;
    }
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

FileStamp fileStamp(const std::filesystem::path& path);

}  // namespace vantor::platform
