#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantor::platform {
namespace {

std::string systemError(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + strerror(errno);
}

// Makes every missing folder of path (not its last part if that is a file name: pass folders only).
bool makeFolders(const std::string& folder, std::string& error) {
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        std::string part = folder.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = systemError("cannot make folder", part);
            return false;
        }
        if (slash == std::string::npos) break;
    }
    struct stat info;
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        error = systemError("cannot use folder", folder);
        return false;
    }
    return true;
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The mode open() gives a new file: 0666 less the umask. The kernel tells the umask without changing
// it; setting it to read it back is the fallback.
mode_t newFileMode() {
    unsigned mask = 0;
    bool found = false;
    if (FILE* status = fopen("/proc/self/status", "r")) {
        char line[128];
        while (!found && fgets(line, sizeof line, status) != nullptr) found = sscanf(line, "Umask: %o", &mask) == 1;
        fclose(status);
    }
    if (!found) {
        mask = umask(022);
        umask(static_cast<mode_t>(mask));
    }
    return 0666 & ~static_cast<mode_t>(mask);
}

}  // namespace

std::string userConfigDirectory() {
    const char* config = getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') return config;
    const char* home = getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        const passwd* entry = getpwuid(getuid());
        home = entry != nullptr ? entry->pw_dir : "/tmp";
    }
    return std::string(home) + "/.config";
}

bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    if (!makeFolders(folder, error)) return false;

    std::string temporary = path + ".XXXXXX";
    int fd = mkstemp(&temporary[0]);
    if (fd < 0) {
        error = systemError("cannot make a temporary file in", folder);
        return false;
    }
    // mkstemp makes the file private; it takes the replaced file's mode, or a new file's.
    struct stat old;
    const mode_t mode = stat(path.c_str(), &old) == 0 ? old.st_mode & 07777 : newFileMode();
    bool ok = fchmod(fd, mode) == 0 && writeAll(fd, bytes) && fsync(fd) == 0;
    if (!ok) error = systemError("cannot write", temporary);
    if (close(fd) != 0 && ok) {
        ok = false;
        error = systemError("cannot write", temporary);
    }
    if (ok && rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = systemError("cannot replace", path);
    }
    if (!ok) {
        unlink(temporary.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (folderFd >= 0) {
        fsync(folderFd);
        close(folderFd);
    }
    return true;
}

}  // namespace vantor::platform
