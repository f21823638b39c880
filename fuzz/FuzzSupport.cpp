#include "FuzzSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vantor::fuzz {

void addTestShow(MemoryDataFiles& files) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(VANTOR_FIXTURES) / "scene" / "show";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::string member = fs::relative(entry.path(), root).string();
        for (char& c : member)
            if (c == '/') c = '\\';
        std::ifstream in(entry.path(), std::ios::binary);
        files.add(member.c_str(), std::string(std::istreambuf_iterator<char>(in), {}));
    }
}

}  // namespace vantor::fuzz
