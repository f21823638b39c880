// The house rules of docs/ARCHITECTURE.md held against every include of src/: a room includes only the
// rooms its row of the arrows table names, only platform/ includes system and toolkit headers, and GL
// comes in through platform/OpenGl.h alone. The table is read from the page itself, so the page and
// the code cannot drift apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The root that holds both src/ and docs/; paths in failure messages are relative to its src/.
const fs::path kSource = VANTOR_SOURCE_DIR;

// Room (a folder under src/, "platform/windows/entry" for a sub-folder) -> the rooms it may include.
using ArrowTable = std::map<std::string, std::set<std::string>>;

// Every `name` in a piece of text, in order.
std::vector<std::string> namesInBackticks(const std::string& text) {
    std::vector<std::string> names;
    // After a pair, `open` moves to the closing mark and the search resumes behind it, so a
    // closing backtick is never taken for an opening one: "`a`, `b`" gives a and b, not the ", "
    // between them.
    for (size_t open = text.find('`'); open != std::string::npos; open = text.find('`', open + 1)) {
        const size_t close = text.find('`', open + 1);
        // A backtick without a partner ends the scan; the names found before it are kept.
        if (close == std::string::npos) break;
        names.push_back(text.substr(open + 1, close - open - 1));
        open = close;
    }
    return names;
}

// With start position 0, rfind can match only at the beginning, which makes it a prefix test that
// doesn't search the rest of the text.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }
bool endsWith(const std::string& text, const std::string& suffix) {
    // The size check has to come first: with a suffix longer than the text, the unsigned
    // subtraction would wrap and compare would throw.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The rows of the table headed "| room | may include |": each cell holds names in backticks.
ArrowTable readArrowTable(const fs::path& page) {
    std::ifstream in(page);
    ArrowTable table;
    std::string line;
    bool inTable = false;
    while (std::getline(in, line)) {
        if (line.rfind("| room | may include |", 0) == 0) {
            inTable = true;
            continue;
        }
        if (!inTable) continue;
        if (line.rfind("|---", 0) == 0) continue;
        // The first line that doesn't start with a pipe closes the table, so later tables on the
        // page are not read.
        if (line.empty() || line[0] != '|') break;
        const size_t second = line.find('|', 1);
        if (second == std::string::npos) continue;
        const std::vector<std::string> room = namesInBackticks(line.substr(1, second - 1));
        if (room.empty()) continue;
        // Indexing creates the row even when its second cell names nothing, so a room that may
        // include no other still counts as having a row. Two rows for one room merge their sets.
        std::set<std::string>& allowed = table[room.front()];
        for (const std::string& name : namesInBackticks(line.substr(second))) allowed.insert(name);
    }
    return table;
}

struct Include {
    std::string file;  // relative to src/
    int line;
    bool quoted;       // "..." rather than <...>
    std::string target;
};

// Works on plain text line by line without evaluating conditions, so an include in a branch that
// is not compiled on this system is held to the rules too. An include whose target is a macro has
// neither quote nor angle bracket and is skipped.
std::vector<Include> includesOf(const fs::path& file) {
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        // #include "x" or <x>, spaces allowed around the '#'.
        size_t at = text.find_first_not_of(" \t");
        if (at == std::string::npos || text[at] != '#') continue;
        at = text.find_first_not_of(" \t", at + 1);
        if (at == std::string::npos || text.compare(at, 7, "include") != 0) continue;
        at = text.find_first_not_of(" \t", at + 7);
        if (at == std::string::npos || (text[at] != '"' && text[at] != '<')) continue;
        const size_t end = text.find(text[at] == '"' ? '"' : '>', at + 1);
        if (end == std::string::npos) continue;
        // For `#include "assets/DataArchive.h"`, `at` is on the opening quote and `end` on the
        // closing one, which leaves assets/DataArchive.h as the target.
        found.push_back({fs::relative(file, kSource / "src").generic_string(), number, text[at] == '"',
                         text.substr(at + 1, end - at - 1)});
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
    // The added slash keeps a room "scene" from claiming "scenery/a.cpp". With rows for platform
    // and platform/windows/entry, "platform/windows/entry/a.cpp" matches both and the longer wins.
    // The result is empty when no row matches, as for a file directly in src/.
    std::string best;
    for (const auto& [room, allowed] : table)
        if (file.rfind(room + "/", 0) == 0 && room.size() > best.size()) best = room;
    return best;
}

bool inPlatform(const std::string& file) { return file.rfind("platform/", 0) == 0; }

// Headers of the systems and toolkits the platform layer keeps to itself.
bool isSystemOrToolkitHeader(const std::string& header) {
    // Folded to lower case so that X11/Xlib.h and Windows.h match; entries in the lists below must
    // therefore be written in lower case.
    std::string h;
    for (char c : header) h += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    static const char* const folders[] = {"x11/", "gtk/", "gdk/", "gdk-pixbuf/", "gio/", "egl/", "dbus/", "sys/",
                                          "vorbis/", "ogg/"};
    for (const char* folder : folders)
        if (startsWith(h, folder)) return true;
    // Plain prefixes without a slash, so "sdl" covers both SDL.h and SDL2/SDL.h.
    static const char* const starts[] = {"sdl", "wayland-", "xdg-", "glib", "libav", "libsw"};
    for (const char* start : starts)
        if (startsWith(h, start)) return true;
    static const char* const files[] = {"gl/osmesa.h", "windows.h",   "commctrl.h", "commdlg.h", "shellapi.h",
                                        "shlobj.h",    "mmsystem.h",  "objbase.h",  "unistd.h",  "signal.h",
                                        "dlfcn.h",     "fcntl.h",     "pthread.h",  "link.h"};
    for (const char* file : files)
        if (h == file) return true;
    // The other Windows headers: win*.h (winuser.h, winbase.h, ...).
    return startsWith(h, "win") && endsWith(h, ".h") && h.find('/') == std::string::npos;
}

bool isOpenGlHeader(const std::string& target) { return target.rfind("GL/", 0) == 0 || target.rfind("OpenGL/", 0) == 0; }

// Setting bit 0x20 turns an upper-case ASCII letter into its lower-case one ('A' 0x41 becomes 'a'
// 0x61), so one range serves both cases.
bool isNameCharacter(char c) { return c == '_' || (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }

// A preprocessor test (#if, #ifdef, #ifndef, #elif) that names one of the systems' own macros.
bool testsForASystem(const std::string& line) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return false;
    at = line.find_first_not_of(" \t", at + 1);
    // Comparing just two characters lets "if" cover #if, #ifdef and #ifndef alike.
    if (at == std::string::npos || (line.compare(at, 2, "if") != 0 && line.compare(at, 4, "elif") != 0)) return false;
    for (const char* macro : {"_WIN32", "_WIN64", "__linux__", "__APPLE__", "__unix__"}) {
        const std::string name = macro;
        for (size_t found = line.find(name, at); found != std::string::npos; found = line.find(name, found + 1)) {
            const size_t after = found + name.size();
            // Counts only a whole name: in "defined(_WIN32)" the neighbours are brackets and it
            // matches, while in "_WIN32_WINNT" an underscore follows and the search goes on.
            if ((found == 0 || !isNameCharacter(line[found - 1])) && (after == line.size() || !isNameCharacter(line[after])))
                return true;
        }
    }
    return false;
}

std::string where(const Include& i) { return i.file + ":" + std::to_string(i.line) + ": " + i.target; }

// GoogleTest builds a new fixture for each test, so the page and the sources are read again every
// time and no test depends on another having run.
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
    // Checked first because an empty table would leave the arrow test nothing to compare: it skips
    // targets whose room has no row.
    ASSERT_FALSE(table_.empty()) << "no arrows table in docs/ARCHITECTURE.md";
    std::set<std::string> folders;
    // Only the folders directly under src/ must have a row. Rows for sub-folders are optional, but
    // the loop below requires each to name an existing folder.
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
        // A target without a slash names no room, so there is no arrow to judge.
        if (slash == std::string::npos) continue;
        const std::string targetRoom = i.target.substr(0, slash);
        if (!table_.count(targetRoom)) continue;  // not one of ours (e.g. a header beside the file)
        const std::string room = roomOf(i.file, table_);
        // A room needs no arrow to itself, and a sub-folder's row none to its parent: for
        // platform/windows/entry the part before the first slash is platform, so including
        // "platform/OpenGl.h" is accepted there.
        if (room.empty() || targetRoom == room.substr(0, room.find('/'))) continue;
        // The lookup cannot throw, since roomOf returned a key of this table. A file in scene/
        // that includes "render/FrameComposer.h" is listed unless the scene row names render.
        if (!table_.at(room).count(targetRoom)) wrong.push_back(where(i) + " (" + room + " may not include " + targetRoom + ")");
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

TEST_F(IncludeRules, SystemAndToolkitHeadersStayInThePlatformLayer) {
    // Offenders are gathered before the single expectation, so one run shows them all.
    std::vector<std::string> wrong;
    for (const Include& i : includes_)
        if (!i.quoted && !inPlatform(i.file) && isSystemOrToolkitHeader(i.target)) wrong.push_back(where(i));
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

TEST_F(IncludeRules, OpenGlComesInThroughItsOneHeader) {
    std::vector<std::string> wrong;
    // Two exceptions: platform/OpenGl.h itself, and GL/osmesa.h anywhere under platform/.
    for (const Include& i : includes_)
        if (!i.quoted && isOpenGlHeader(i.target) && i.file != "platform/OpenGl.h" && !(inPlatform(i.file) && i.target == "GL/osmesa.h"))
            wrong.push_back(where(i));
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

TEST_F(IncludeRules, NoSystemIsNamedOutsideThePlatformLayer) {
    std::vector<std::string> wrong;
    // Walks the files again because includes_ holds only include lines, and looks at every regular
    // file whatever its extension.
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "src")) {
        if (!entry.is_regular_file()) continue;
        const std::string file = fs::relative(entry.path(), kSource / "src").generic_string();
        if (inPlatform(file)) continue;
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            if (testsForASystem(text)) wrong.push_back(file + ":" + std::to_string(number));
        }
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

}  // namespace
