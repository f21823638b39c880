/*
 * Settles where the tool reads and writes. takeArchiveOption puts the named archive in place and
 * records its path in the shared toolOptions(), and readToolInput later goes by that path alone to
 * choose between an archive member and a file on disk. It therefore has to run before a command
 * reads input.
 */
#include "ToolInput.h"

#include <cstdio>
#include <cstring>

#include "assets/ArchiveFile.h"
#include "assets/MemoryFile.h"
#include "assets/SafeFileWrite.h"
#include "platform/Files.h"

namespace vantor::tool {

ToolOptions& toolOptions() {
    static ToolOptions options;
    return options;
}

bool takeArchiveOption(int* argc, char** argv) {
    for (int i = 1; i < *argc; ++i) {
        if (strcmp(argv[i], "--archive") != 0) continue;
        if (i + 1 >= *argc) {
            fprintf(stderr, "vantor3d-tool: --archive needs a file\n");
            return false;
        }
        std::string problem;
        if (!useArchiveFile(argv[i + 1], &problem)) {
            fprintf(stderr, "vantor3d-tool: %s\n", problem.c_str());
            return false;
        }
        toolOptions().archivePath = argv[i + 1];
        // Moves the rest down two places, null included: "tool --archive F mesh" with argc 4
        // becomes "tool mesh" with argc 2.
        for (int j = i + 2; j <= *argc; ++j) argv[j - 2] = argv[j];  // argv[argc] is null
        *argc -= 2;
        // Another argument now stands in this slot, so the loop has to look at it again; of
        // several --archive options the last one's path remains.
        --i;
    }
    return true;
}

bool readToolInput(const char* name, std::string* bytes, std::string* problem) {
    if (toolOptions().archivePath == nullptr) return platform::readWholeFile(name, *bytes, *problem);
    MemoryFile member;
    if (!member.OpenMember(name)) {
        *problem = std::string(name) + ": no such member in " + toolOptions().archivePath;
        return false;
    }
    bytes->assign(reinterpret_cast<const char*>(member.data()), member.size());
    return true;
}

bool writeToolOutput(const char* path, const std::string& bytes, std::string* problem) {
    if (strcmp(path, "-") == 0) {
        const bool ok = fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && fflush(stdout) == 0;
        if (!ok) *problem = "standard output cannot be written";
        return ok;
    }
    SafeWrite written;
    if (!writeFileSafely(path, bytes, &written)) {
        *problem = written.error;
        return false;
    }
    if (!written.keptAs.empty()) printf("kept the old %s as %s\n", path, written.keptAs.c_str());
    return true;
}

}  // namespace vantor::tool
