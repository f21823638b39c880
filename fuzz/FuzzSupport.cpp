/*
 * Walks the test show's folder on the first call and holds each regular file as a pair of member
 * path and bytes. Later calls add the held pairs to the caller's file set without touching the
 * disk.
 */
#include "FuzzSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace vantor::fuzz {
namespace {

// Read from the disk once: the targets add them afresh for every input.
const std::vector<std::pair<std::string, std::string>>& testShowFiles() {
    static const auto files = [] {
        namespace fs = std::filesystem;
        std::vector<std::pair<std::string, std::string>> read;
        const fs::path root = fs::path(VANTOR_FIXTURES) / "scene" / "show";
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::string member = fs::relative(entry.path(), root).string();
            // Member paths use '\' between folders, so "worlds/galaxy/a.txt" is stored as
            // "worlds\galaxy\a.txt".
            for (char& c : member)
                if (c == '/') c = '\\';
            std::ifstream in(entry.path(), std::ios::binary);
            read.emplace_back(member, std::string(std::istreambuf_iterator<char>(in), {}));
        }
        return read;
    }();
    return files;
}

}  // namespace

void addTestShow(MemoryDataFiles& files) {
    for (const auto& [member, bytes] : testShowFiles()) files.add(member.c_str(), bytes);
}

}  // namespace vantor::fuzz
