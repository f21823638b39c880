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
#include "assets/RarWriter.h"
#include "assets/SafeFileWrite.h"
#include "platform/Files.h"

namespace vantor::tool {
namespace {

// Returns the exit code as well, so that a caller can report and leave in one statement.
int fail(const char* action, const std::string& problem) {
    fprintf(stderr, "vantor3d-tool: archive %s: %s\n", action, problem.c_str());
    return 1;
}

// A FILE argument takes the place of the embedded archive, unchecked: list and cat report faults of
// their own, so a damaged member does not hide the good ones.
bool useArchiveArgument(const char* path, std::string* problem) {
    // Static because overrideResource gets a pointer into this string, which must stay valid after
    // the return. A later call would replace the bytes under that pointer, so one command loads
    // one file.
    static std::string bytes;
    if (!platform::readWholeFile(path, bytes, *problem)) return false;
    overrideResource(kCustomData, kResDataArchive, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return true;
}

// Looks the resource up at each call, so it must come after useArchiveArgument to see the
// replacement.
ResourceBytes currentArchive() { return findResource(kCustomData, kResDataArchive); }

// argc and argv hold only what follows the subcommand, so argv[0] is FILE here; the other
// subcommands count the same way.
int list(int argc, char** argv) {
    std::string problem;
    if (argc > 1) return fail("list", "usage: archive list [FILE]");
    if (argc == 1 && !useArchiveArgument(argv[0], &problem)) return fail("list", problem);
    ResourceBytes archive = currentArchive();
    std::vector<ArchiveMember> members;
    if (!listArchiveMembers(archive.data, archive.size, &members, &problem)) return fail("list", problem);
    for (const ArchiveMember& m : members) printf("%s\t%u\n", m.path.c_str(), m.size);
    // Printed text may still sit in the buffer, so a full disk or a closed pipe can show up only
    // at this flush, which then decides the exit code.
    return fflush(stdout) == 0 ? 0 : 1;
}

int cat(int argc, char** argv) {
    std::string problem;
    if (argc < 1 || argc > 2) return fail("cat", "usage: archive cat [FILE] MEMBER");
    if (argc == 2 && !useArchiveArgument(argv[0], &problem)) return fail("cat", problem);
    // The member is the last argument in both forms, with or without FILE.
    const char* path = argv[argc - 1];
    MemoryFile member;
    // Opening is tried first and the archive is listed only to explain a failure. The causes are
    // told apart in order: an unreadable archive, a name over the limit, a member that is listed
    // yet does not open, and finally an unknown name.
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
    // Built with an explicit length, as a member may hold zero bytes.
    std::string bytes(reinterpret_cast<const char*>(member.data()), member.size());
    if (!writeToolOutput("-", bytes, &problem)) return fail("cat", problem);
    return 0;
}

// OUT must be a new name or a regular file, and lie outside DIR: the archive never takes the place of
// a folder, a device, or one of its own inputs.
bool outputAllowed(const std::string& folder, const std::string& out, std::string* problem) {
    namespace fs = std::filesystem;
    std::error_code error;
    // status follows links, so a link to a folder or a device is judged by its target.
    const fs::file_type type = fs::status(out, error).type();
    if (type != fs::file_type::not_found && type != fs::file_type::regular) {
        *problem = out + ": not a regular file; give a new name or an archive file";
        return false;
    }
    // Both paths are resolved first, so links and ".." cannot disguise the place. With DIR /a/b,
    // OUT /a/b/x.rar becomes "x.rar" and is refused, while /a/c.rar becomes "../c.rar" and passes.
    // An empty result means there is no common root, which also counts as outside.
    const fs::path inside = fs::weakly_canonical(out, error).lexically_relative(fs::weakly_canonical(folder, error));
    if (!inside.empty() && *inside.begin() != "..") {
        *problem = out + ": lies inside " + folder + ", which it would be packed from";
        return false;
    }
    return true;
}

int pack(int argc, char** argv) {
    if (argc != 2) return fail("pack", "usage: archive pack DIR OUT");
    const std::string folder = argv[0], out = argv[1];
    std::string problem;
    if (!outputAllowed(folder, out, &problem)) return fail("pack", problem);
    std::vector<RarEntry> entries;
    std::vector<std::string> skipped;
    std::vector<unsigned char> archive;
    // The whole archive is built in memory before OUT is touched, so a failure while collecting or
    // packing leaves an older archive as it was.
    if (!collectArchiveEntries({folder}, &entries, &problem, &skipped) || !writeRarArchive(entries, &archive, &problem))
        return fail("pack", problem);
    for (const std::string& line : skipped) fprintf(stderr, "vantor3d-tool: archive pack: skipped %s\n", line.c_str());
    SafeWrite written;
    if (!writeFileSafely(out, std::string(archive.begin(), archive.end()), &written)) return fail("pack", written.error);
    size_t files = 0;
    // Folders are entries of their own in the archive but are left out of the printed count.
    for (const RarEntry& entry : entries) files += entry.directory ? 0 : 1;
    printf("packed %zu files into %s (%zu bytes)\n", files, out.c_str(), archive.size());
    if (!written.keptAs.empty()) printf("kept the old %s as %s\n", out.c_str(), written.keptAs.c_str());
    return fflush(stdout) == 0 ? 0 : 1;
}

// The member's place under the folder: every part a plain name (no empty part, ".", ".." or drive), so
// an archive from elsewhere writes nothing outside the folder.
bool placeUnder(const std::string& folder, const std::string& member, std::filesystem::path* place) {
    std::filesystem::path path = folder;
    size_t start = 0;
    for (;;) {
        // Both separators split, whatever the platform: "maps\sun.jpg" gives the parts "maps" and
        // "sun.jpg".
        const size_t separator = member.find_first_of("\\/", start);
        const std::string part = member.substr(start, separator == std::string::npos ? std::string::npos : separator - start);
        // A leading, doubled or trailing separator yields an empty part, so "/a", "a//b" and "a/"
        // are all refused. The colon test catches drive names such as "C:".
        if (part.empty() || part == "." || part == ".." || part.find(':') != std::string::npos) return false;
        path /= part;
        if (separator == std::string::npos) break;
        start = separator + 1;
    }
    *place = path;
    return true;
}

// What unpack made, taken away again when it cannot finish: a half-unpacked folder is no use.
class MadeOnDisk {
public:
    // Goes backwards, so files leave before the folders that hold them. remove deletes a folder
    // only when it is empty, so a folder that has gained other files stays. Errors are ignored, as
    // a destructor has nobody to report them to.
    ~MadeOnDisk() {
        std::error_code error;
        for (auto it = made_.rbegin(); it != made_.rend(); ++it) std::filesystem::remove(*it, error);
    }
    // The folders of `path` that do not exist yet, made and noted; false when a part is not a folder.
    bool makeFolders(const std::filesystem::path& folder, std::string* problem) {
        std::error_code error;
        std::filesystem::path at;
        // Goes down from the root one part at a time, because only folders made here may be noted:
        // those that existed before must survive the clean-up.
        for (const std::filesystem::path& part : folder) {
            at /= part;
            const std::filesystem::file_type type = std::filesystem::status(at, error).type();
            if (type == std::filesystem::file_type::directory) continue;
            if (type != std::filesystem::file_type::not_found || !std::filesystem::create_directory(at, error)) {
                *problem = at.string() + ": cannot be made a folder" + (error ? ": " + error.message() : ": a file is there");
                return false;
            }
            // Noted as soon as it exists, so it is still taken away when a later part of the same
            // path fails.
            made_.push_back(at);
        }
        return true;
    }
    // Call it after the file is written; a path noted earlier could belong to something unpack did
    // not make.
    void made(const std::filesystem::path& file) { made_.push_back(file); }
    // Forgetting the paths is what leaves them on disk, since the destructor then has nothing to
    // remove.
    void keep() { made_.clear(); }

private:
    std::vector<std::filesystem::path> made_;
};

// Why a listed member cannot be read, in the reader's own terms.
std::string unreadableReason(const ArchiveMember& member) {
    // The length is tested first because the CRC message stands for every other failure to open a
    // listed member.
    if (member.path.size() > kMaxMemberPath)
        return member.path + ": its name is longer than 99 characters, which no data file can name";
    return member.path + ": its bytes do not match their CRC";
}

int unpack(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::string problem;
    if (argc < 1 || argc > 2) return fail("unpack", "usage: archive unpack [FILE] DIR");
    if (argc == 2 && !useArchiveArgument(argv[0], &problem)) return fail("unpack", problem);
    const std::string folder = argv[argc - 1];
    if (folder.empty()) return fail("unpack", "the folder name is empty; give a new or empty folder");
    std::error_code error;
    const fs::file_type type = fs::status(folder, error).type();
    if (type != fs::file_type::not_found && type != fs::file_type::directory)
        return fail("unpack", folder + ": not a folder; give a new or empty folder");
    if (type == fs::file_type::directory) {
        // If the folder cannot be read, the iterator equals the end one and looks like an empty
        // folder, so the error is tested right after.
        if (fs::directory_iterator(folder, error) != fs::directory_iterator())
            return fail("unpack", folder + ": holds files already; give a new or empty folder");
        if (error) return fail("unpack", folder + ": " + error.message());
    }
    ResourceBytes archive = currentArchive();
    std::vector<ArchiveMember> members;
    // Listing comes before the first folder is made, so an unreadable archive leaves the disk
    // untouched.
    if (!listArchiveMembers(archive.data, archive.size, &members, &problem)) return fail("unpack", problem);
    // From here on every early return runs the destructor, which takes back what has been made so
    // far.
    MadeOnDisk made;
    if (!made.makeFolders(folder, &problem)) return fail("unpack", problem);
    for (const ArchiveMember& m : members) {
        fs::path place;
        // The path is checked before the member is opened or any folder is made for it.
        if (!placeUnder(folder, m.path, &place)) return fail("unpack", m.path + ": not a plain member path");
        MemoryFile member;
        if (!member.OpenMember(m.path.c_str())) return fail("unpack", unreadableReason(m));
        if (!made.makeFolders(place.parent_path(), &problem)) return fail("unpack", m.path + ": " + problem);
        // symlink_status looks at the link itself, so even a link to nowhere counts as taken. The
        // folder began empty, so a clash normally comes from the archive: "a" after "a/b" is
        // caught here, while "a/b" after "a" already fails in makeFolders.
        if (fs::symlink_status(place, error).type() != fs::file_type::not_found)
            return fail("unpack", m.path + ": " + place.string() + " is there already (a folder, or a member named twice)");
        const std::string bytes(reinterpret_cast<const char*>(member.data()), member.size());
        SafeWrite written;
        if (!writeFileSafely(place.string(), bytes, &written)) return fail("unpack", written.error);
        made.made(place);
    }
    // Reached only when every member is written. It comes before the summary, so a failed flush
    // changes the exit code but not the unpacked files.
    made.keep();
    printf("unpacked %zu files into %s\n", members.size(), folder.c_str());
    return fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

// argv[1] names the subcommand, and each handler gets only the arguments after it. An unknown or
// absent name returns 2, while a handler returns 1 for its own failures, a wrong number of
// arguments included.
int runArchiveCommand(int argc, char** argv) {
    if (argc >= 2 && strcmp(argv[1], "list") == 0) return list(argc - 2, argv + 2);
    if (argc >= 2 && strcmp(argv[1], "cat") == 0) return cat(argc - 2, argv + 2);
    if (argc >= 2 && strcmp(argv[1], "pack") == 0) return pack(argc - 2, argv + 2);
    if (argc >= 2 && strcmp(argv[1], "unpack") == 0) return unpack(argc - 2, argv + 2);
    fprintf(stderr, "usage: vantor3d-tool archive list [FILE] | cat [FILE] MEMBER | pack DIR OUT | unpack [FILE] DIR\n");
    return 2;
}

}  // namespace vantor::tool
