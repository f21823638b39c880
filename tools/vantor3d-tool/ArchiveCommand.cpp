// archive list [FILE] | archive cat [FILE] MEMBER | archive pack DIR OUT | archive unpack [FILE] DIR
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "ToolInput.h"
#include "assets/ArchiveFile.h"
#include "assets/ArchivePacker.h"
#include "assets/DataArchive.h"
#include "assets/EmbeddedResources.h"
#include "assets/MemoryFile.h"
#include "platform/Files.h"

namespace vantor::tool {
namespace {

int fail(const char* action, const std::string& problem) {
    fprintf(stderr, "vantor3d-tool: archive %s: %s\n", action, problem.c_str());
    return 1;
}

// A FILE argument takes the place of the embedded archive, unchecked: list and cat report faults of
// their own, so a damaged member does not hide the good ones.
bool useArchiveArgument(const char* path, std::string* problem) {
    static std::string bytes;
    if (!platform::readWholeFile(path, bytes, *problem)) return false;
    overrideResource(kCustomData, kResDataArchive, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return true;
}

ResourceBytes currentArchive() { return findResource(kCustomData, kResDataArchive); }

int list(int argc, char** argv) {
    std::string problem;
    if (argc > 1) return fail("list", "usage: archive list [FILE]");
    if (argc == 1 && !useArchiveArgument(argv[0], &problem)) return fail("list", problem);
    ResourceBytes archive = currentArchive();
    std::vector<ArchiveMember> members;
    if (!listArchiveMembers(archive.data, archive.size, &members, &problem)) return fail("list", problem);
    for (const ArchiveMember& m : members) printf("%s\t%u\n", m.path.c_str(), m.size);
    return fflush(stdout) == 0 ? 0 : 1;
}

int cat(int argc, char** argv) {
    std::string problem;
    if (argc < 1 || argc > 2) return fail("cat", "usage: archive cat [FILE] MEMBER");
    if (argc == 2 && !useArchiveArgument(argv[0], &problem)) return fail("cat", problem);
    const char* path = argv[argc - 1];
    MemoryFile member;
    if (!member.OpenMember(path)) {
        ResourceBytes archive = currentArchive();
        std::vector<ArchiveMember> members;
        if (!listArchiveMembers(archive.data, archive.size, &members, &problem)) return fail("cat", problem);
        if (strlen(path) > kMaxMemberPath) return fail("cat", std::string(path) + ": longer than 99 characters");
        for (const ArchiveMember& m : members)
            if (sameMemberPath(m.path.c_str(), path))
                return fail("cat", m.path + ": its bytes do not match their CRC");
        return fail("cat", std::string(path) + ": no such member");
    }
    std::string bytes(reinterpret_cast<const char*>(member.data()), member.size());
    if (!writeToolOutput("-", bytes, &problem)) return fail("cat", problem);
    return 0;
}

int pack(int argc, char** argv) {
    if (argc != 2) return fail("pack", "usage: archive pack DIR OUT");
    std::string problem;
    if (!packArchive({argv[0]}, argv[1], &problem)) return fail("pack", problem);
    return 0;
}

// The member's place under the folder: every part a plain name (no empty part, ".", ".." or drive), so
// an archive from elsewhere writes nothing outside the folder.
bool placeUnder(const std::string& folder, const std::string& member, std::filesystem::path* place) {
    std::filesystem::path path = folder;
    size_t start = 0;
    for (;;) {
        const size_t separator = member.find_first_of("\\/", start);
        const std::string part = member.substr(start, separator == std::string::npos ? std::string::npos : separator - start);
        if (part.empty() || part == "." || part == ".." || part.find(':') != std::string::npos) return false;
        path /= part;
        if (separator == std::string::npos) break;
        start = separator + 1;
    }
    *place = path;
    return true;
}

int unpack(int argc, char** argv) {
    std::string problem;
    if (argc < 1 || argc > 2) return fail("unpack", "usage: archive unpack [FILE] DIR");
    if (argc == 2 && !useArchiveArgument(argv[0], &problem)) return fail("unpack", problem);
    const std::string folder = argv[argc - 1];
    std::error_code error;
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_empty(folder, error))
        return fail("unpack", folder + ": holds files already; give a new or empty folder");
    ResourceBytes archive = currentArchive();
    std::vector<ArchiveMember> members;
    if (!listArchiveMembers(archive.data, archive.size, &members, &problem)) return fail("unpack", problem);
    for (const ArchiveMember& m : members) {
        std::filesystem::path place;
        if (!placeUnder(folder, m.path, &place)) return fail("unpack", m.path + ": not a plain member path");
        MemoryFile member;
        if (!member.OpenMember(m.path.c_str())) return fail("unpack", m.path + ": cannot be read from the archive");
        std::filesystem::create_directories(place.parent_path(), error);
        const std::string bytes(reinterpret_cast<const char*>(member.data()), member.size());
        if (!writeToolOutput(place.string().c_str(), bytes, &problem)) return fail("unpack", problem);
    }
    printf("unpacked %zu files into %s\n", members.size(), folder.c_str());
    return fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int runArchiveCommand(int argc, char** argv) {
    if (argc >= 2 && strcmp(argv[1], "list") == 0) return list(argc - 2, argv + 2);
    if (argc >= 2 && strcmp(argv[1], "cat") == 0) return cat(argc - 2, argv + 2);
    if (argc >= 2 && strcmp(argv[1], "pack") == 0) return pack(argc - 2, argv + 2);
    if (argc >= 2 && strcmp(argv[1], "unpack") == 0) return unpack(argc - 2, argv + 2);
    fprintf(stderr, "usage: vantor3d-tool archive list [FILE] | cat [FILE] MEMBER | pack DIR OUT | unpack [FILE] DIR\n");
    return 2;
}

}  // namespace vantor::tool
