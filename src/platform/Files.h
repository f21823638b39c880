#pragma once
// Files of the host system: whole-file reads, where per-user settings live, and crash-safe writes.
#include <cstdint>
#include <string>

namespace vantor::platform {

// The whole file into bytes; false with one line naming the file and the fault in problem. Only a
// regular file is opened (a FIFO or a device would block or never end), and one larger than maxBytes
// is refused before it is read.
bool readWholeFile(const std::string& path, std::string& bytes, std::string& problem, uint64_t maxBytes = UINT64_MAX);

// $XDG_CONFIG_HOME when it holds an absolute path, else ~/.config (home from $HOME or the password file).
std::string userConfigDirectory();

// Replaces the file at path with bytes: a temporary file in the same folder is written, flushed to the
// disk and renamed over the old one, so a crash leaves either the old or the new file, never a torn one.
// The file keeps the mode of the one it replaces; a new one gets the mode new files get (the umask's).
// Missing folders are made (private to the user). On failure the old file stays and error says why.
bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace vantor::platform
