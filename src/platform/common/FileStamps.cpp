/*
 * Reads a file's modification time and size into one stamp, whose fields are filled only once both
 * queries have succeeded, so a failure of either leaves no half-read values.
 */
#include "platform/FileStamps.h"

#include <system_error>

namespace vantor::platform {

FileStamp fileStamp(const std::filesystem::path& path) {
    FileStamp stamp;
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(path, error);
    if (error) return stamp;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return stamp;
    stamp.exists = true;
    stamp.modified = static_cast<int64_t>(modified.time_since_epoch().count());
    stamp.size = size;
    return stamp;
}

}  // namespace vantor::platform
