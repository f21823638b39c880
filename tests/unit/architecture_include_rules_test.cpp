// The house rules of docs/ARCHITECTURE.md held against every include of src/: a room includes only the
// rooms its row of the arrows table names, only platform/ includes system and toolkit headers, and GL
// comes in through platform/OpenGl.h alone. The table is read from the page itself, so the page and
// the code cannot drift apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = VANTOR_SOURCE_DIR;

// Room (a folder under src/, "platform/windows/entry" for a sub-folder) -> the rooms it may include.
using ArrowTable = std::map<std::string, std::set<std::string>>;

// The rows of the table headed "| room | may include |": each cell holds names in backticks.
ArrowTable readArrowTable(const fs::path& page) {
    std::ifstream in(page);
    ArrowTable table;
    std::string line;
    bool inTable = false;
    const std::regex name("`([a-z/]+)`");
    while (std::getline(in, line)) {
        if (line.rfind("| room | may include |", 0) == 0) {
            inTable = true;
            continue;
        }
        if (!inTable) continue;
        if (line.rfind("|---", 0) == 0) continue;
        if (line.empty() || line[0] != '|') break;
        const size_t second = line.find('|', 1);
        if (second == std::string::npos) continue;
        std::smatch m;
        const std::string roomCell = line.substr(1, second - 1);
        if (!std::regex_search(roomCell, m, name)) continue;
        std::set<std::string>& allowed = table[m[1]];
        const std::string rest = line.substr(second);
        for (auto it = std::sregex_iterator(rest.begin(), rest.end(), name); it != std::sregex_iterator(); ++it)
            allowed.insert((*it)[1]);
    }
    return table;
}

struct Include {
    std::string file;  // relative to src/
    int line;
    bool quoted;       // "..." rather than <...>
    std::string target;
};

std::vector<Include> includesOf(const fs::path& file) {
    std::vector<Include> found;
    std::ifstream in(file);
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        std::smatch m;
        if (std::regex_search(text, m, include))
            found.push_back({fs::relative(file, kSource / "src").generic_string(), number, m[1] == "\"", m[2]});
    }
    return found;
}

std::vector<Include> allIncludes() {
    std::vector<Include> all;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "src")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".c")) continue;
        for (Include& i : includesOf(entry.path())) all.push_back(std::move(i));
    }
    return all;
}

// The row that governs a file: the longest room name its path starts with.
std::string roomOf(const std::string& file, const ArrowTable& table) {
    std::string best;
    for (const auto& [room, allowed] : table)
        if (file.rfind(room + "/", 0) == 0 && room.size() > best.size()) best = room;
    return best;
}

bool inPlatform(const std::string& file) { return file.rfind("platform/", 0) == 0; }

// Headers of the systems and toolkits the platform layer keeps to itself.
bool isSystemOrToolkitHeader(const std::string& target) {
    static const std::regex pattern(
        R"(^(SDL[^/]*(/.*)?|X11/.*|wayland-.*|xdg-.*|gtk/.*|gdk/.*|gdk-pixbuf/.*|glib.*|gio/.*|GL/osmesa\.h|EGL/.*)"
        R"(|libav[a-z]*/.*|libsw[a-z]*/.*|vorbis/.*|ogg/.*)"
        R"(|windows\.h|win[a-z0-9]*\.h|commctrl\.h|commdlg\.h|shellapi\.h|shlobj\.h|mmsystem\.h|objbase\.h|dbus/.*)"
        R"(|unistd\.h|sys/.*|signal\.h|dlfcn\.h|fcntl\.h|pthread\.h|link\.h)$)",
        std::regex::icase);
    return std::regex_match(target, pattern);
}

bool isOpenGlHeader(const std::string& target) { return target.rfind("GL/", 0) == 0 || target.rfind("OpenGL/", 0) == 0; }

std::string where(const Include& i) { return i.file + ":" + std::to_string(i.line) + ": " + i.target; }

class IncludeRules : public ::testing::Test {
protected:
    void SetUp() override {
        table_ = readArrowTable(kSource / "docs" / "ARCHITECTURE.md");
        includes_ = allIncludes();
    }
    ArrowTable table_;
    std::vector<Include> includes_;
};

TEST_F(IncludeRules, ThePageHasARowForEveryRoomAndNoOther) {
    ASSERT_FALSE(table_.empty()) << "no arrows table in docs/ARCHITECTURE.md";
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(kSource / "src"))
        if (entry.is_directory()) folders.insert(entry.path().filename().string());
    for (const std::string& folder : folders) EXPECT_TRUE(table_.count(folder)) << "src/" << folder << " has no row";
    for (const auto& [room, allowed] : table_) {
        EXPECT_TRUE(fs::is_directory(kSource / "src" / room)) << "the row " << room << " names no folder of src/";
        for (const std::string& target : allowed)
            EXPECT_TRUE(table_.count(target)) << "the row " << room << " names " << target << ", which has no row";
    }
}

TEST_F(IncludeRules, EveryArrowIsOneTheTableAllows) {
    std::vector<std::string> wrong;
    for (const Include& i : includes_) {
        if (!i.quoted) continue;
        const size_t slash = i.target.find('/');
        if (slash == std::string::npos) continue;
        const std::string targetRoom = i.target.substr(0, slash);
        if (!table_.count(targetRoom)) continue;  // not one of ours (e.g. a header beside the file)
        const std::string room = roomOf(i.file, table_);
        if (room.empty() || targetRoom == room.substr(0, room.find('/'))) continue;
        if (!table_.at(room).count(targetRoom)) wrong.push_back(where(i) + " (" + room + " may not include " + targetRoom + ")");
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

TEST_F(IncludeRules, SystemAndToolkitHeadersStayInThePlatformLayer) {
    std::vector<std::string> wrong;
    for (const Include& i : includes_)
        if (!i.quoted && !inPlatform(i.file) && isSystemOrToolkitHeader(i.target)) wrong.push_back(where(i));
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

TEST_F(IncludeRules, OpenGlComesInThroughItsOneHeader) {
    std::vector<std::string> wrong;
    for (const Include& i : includes_)
        if (!i.quoted && isOpenGlHeader(i.target) && i.file != "platform/OpenGl.h" && !(inPlatform(i.file) && i.target == "GL/osmesa.h"))
            wrong.push_back(where(i));
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

TEST_F(IncludeRules, NoSystemIsNamedOutsideThePlatformLayer) {
    std::vector<std::string> wrong;
    const std::regex systemTest(R"(^\s*#\s*(if|ifdef|ifndef|elif)\b.*\b(_WIN32|_WIN64|__linux__|__APPLE__|__unix__)\b)");
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "src")) {
        if (!entry.is_regular_file()) continue;
        const std::string file = fs::relative(entry.path(), kSource / "src").generic_string();
        if (inPlatform(file)) continue;
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            if (std::regex_search(text, systemTest)) wrong.push_back(file + ":" + std::to_string(number));
        }
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

}  // namespace
