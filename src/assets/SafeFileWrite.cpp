/*
 * Writes files for an author without losing what was there. A file this process has not written
 * before is moved to a backup name, and the new bytes, already on disk under a staging name, take
 * its place. New names and files written earlier go straight to the atomic write. A mutex-guarded
 * set of paths, filled after each success, tells the cases apart.
 */
#include "assets/SafeFileWrite.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

#include "platform/Files.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

// Guards the set of made files. It is not recursive, so writeFileSafely must not hold it while
// calling madeThisSession.
std::mutex guard;
std::set<std::string>& madeFiles() {
    static std::set<std::string> made;
    return made;
}

// Different spellings of a path share one key: a/../b.txt and b.txt come out alike. Symbolic links
// are not resolved here.
std::string key(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return (error ? fs::path(path) : absolute).lexically_normal().string();
}

// The first free name of NAME.bak, NAME.bak.2, NAME.bak.3, ...
std::string freeBackupName(const std::string& path) {
    std::error_code error;
    std::string name = path + ".bak";
    // symlink_status does not follow links, so a link whose target is gone still counts as a taken
    // name.
    for (int n = 2; fs::symlink_status(name, error).type() != fs::file_type::not_found; ++n)
        name = path + ".bak." + std::to_string(n);
    return name;
}

}  // namespace

bool madeThisSession(const std::string& path) {
    std::lock_guard<std::mutex> lock(guard);
    return madeFiles().count(key(path)) != 0;
}

bool writeFileSafely(const std::string& path, const std::string& bytes, SafeWrite* result) {
    result->keptAs.clear();
    result->error.clear();
    if (path.empty()) {
        result->error = "an empty file name";
        return false;
    }
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    const bool exists = status.type() != fs::file_type::not_found;
    if (exists && status.type() != fs::file_type::regular) {
        result->error = path + ": not a regular file, so it is not replaced";
        return false;
    }
    // The new bytes are whole on disk before the old file moves aside: a fault leaves it in place.
    const std::string staged = path + ".new";
    if (exists && !madeThisSession(path)) {
        if (fs::symlink_status(staged, error).type() != fs::file_type::not_found) {
            result->error = staged + ": is in the way of writing " + path;
            return false;
        }
        if (!platform::writeFileAtomically(staged, bytes, result->error)) return false;
        // Done before the renames, so the file has the old mode from the moment it appears under
        // its name.
        fs::permissions(staged, status.permissions(), error);
        const std::string backup = freeBackupName(path);
        // Two renames make the swap. If the second fails, the backup is moved back, with an error
        // code of its own so that the first fault is still there to report.
        fs::rename(path, backup, error);
        if (!error) {
            fs::rename(staged, path, error);
            std::error_code undone;
            if (error) fs::rename(backup, path, undone);
        }
        if (error) {
            result->error = path + ": cannot be replaced: " + error.message();
            fs::remove(staged, error);
            return false;
        }
        result->keptAs = backup;
    } else if (!platform::writeFileAtomically(path, bytes, result->error)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(guard);
    // From now on a write to this path makes no backup: two writes over an old a.txt leave
    // a.txt.bak but no a.txt.bak.2.
    madeFiles().insert(key(path));
    return true;
}

}  // namespace vantor
