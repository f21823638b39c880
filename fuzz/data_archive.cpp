// The data archive on arbitrary bytes: the listing, the full check, every listed member read by path,
// and MemoryFile::OpenMember with the bytes standing in for the embedded archive.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/DataArchive.h"
#include "assets/EmbeddedResources.h"
#include "assets/MemoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<vantor::ArchiveMember> members;
    std::string problem;
    bool listed = vantor::listArchiveMembers(data, size, &members, &problem);
    std::string checkProblem;
    bool checked = vantor::checkArchive(data, size, &checkProblem);
    if (checked && !listed) __builtin_trap();  // a whole archive always lists

    vantor::overrideResource(vantor::kCustomData, vantor::kResDataArchive, data, size);
    std::vector<std::string> paths = {"env.txt", "meshes\\env.dat", std::string(120, 'a')};
    for (size_t i = 0; i < members.size() && i < 16; ++i) paths.push_back(members[i].path);
    for (const std::string& path : paths) {
        unsigned char* buffer = nullptr;
        uint32_t memberSize = 0;
        if (vantor::readArchiveMember(data, size, path.c_str(), &buffer, &memberSize)) {
            if (memberSize > size) __builtin_trap();  // store-only: a member never outgrows its archive
            free(buffer);
        } else if (buffer != nullptr || memberSize != 0) {
            __builtin_trap();
        }
        vantor::MemoryFile file;
        if (file.OpenMember(path.c_str())) {
            char line[64];
            file.ReadLine(line);
        }
    }
    // The bytes are gone after this call: the archive must not be found through them again.
    vantor::overrideResource(vantor::kCustomData, vantor::kResDataArchive, nullptr, 0);
    return 0;
}
