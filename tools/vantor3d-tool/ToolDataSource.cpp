/*
 * Chooses the data a show command runs on and turns argument text into checked values. A
 * ToolDataSource first remembers a folder, and install() then makes it the data file source; with
 * no folder the archive stays in use. LoadFaults takes the place of the fault sink while it lives,
 * passing faults on and keeping the first ones for a failed start. Of the parsers, parseNumber
 * writes its result even when it returns false; the others leave theirs untouched.
 */
#include "ToolDataSource.h"

#include "ToolInput.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "assets/DataArchive.h"
#include "assets/EmbeddedResources.h"
#include "platform/FolderEntries.h"
#include "settings/DefaultsText.h"
#include "settings/Settings.h"
#include "shell/DisplayGeometry.h"

namespace vantor::tool {

bool ToolDataSource::takeOption(int argc, char** argv, int& i) {
    // A --dir with nothing after it also returns false, which leaves it to the caller to refuse.
    // On success i rests on the folder, so the caller's own ++i moves to the next option.
    if (strcmp(argv[i], "--dir") != 0 || i + 1 >= argc) return false;
    folder_ = argv[++i];
    return true;
}

bool ToolDataSource::install(const char* command) {
    if (folder_.empty()) return true;
    if (toolOptions().archivePath != nullptr) {
        fprintf(stderr, "vantor3d-tool %s: give --archive or --dir, not both\n", command);
        return false;
    }
    if (!platform::isFolder(folder_)) {
        fprintf(stderr, "vantor3d-tool %s: %s is not a folder\n", command, folder_.c_str());
        return false;
    }
    // The source is passed on as a bare pointer, so this object has to live as long as data is
    // read through it.
    folderFiles_ = std::make_unique<FolderDataFiles>(folder_);
    setDataFileSource(folderFiles_.get());
    return true;
}

bool ToolDataSource::memberPaths(std::vector<std::string>* paths, std::string* problem) const {
    paths->clear();
    if (folder_.empty()) {
        const ResourceBytes archive = findResource(kCustomData, kResDataArchive);
        std::vector<ArchiveMember> members;
        if (!listArchiveMembers(archive.data, archive.size, &members, problem)) return false;
        for (const ArchiveMember& member : members) paths->push_back(member.path);
        return true;
    }
    namespace fs = std::filesystem;
    std::error_code error;
    // With the error code overloads, a folder that cannot be opened or advanced ends the loop
    // instead of throwing, and the fault is reported after it.
    for (fs::recursive_directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        if (it->path().filename().string().front() == '.') {
            // Keeps the walk out of a folder whose name starts with a dot; for a plain file it
            // changes nothing.
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_directory(error)) continue;
        std::string member;
        // With the folder "data", the file data/a/b.txt becomes "a\b.txt".
        for (const fs::path& part : it->path().lexically_relative(folder_))
            member += (member.empty() ? "" : "\\") + part.string();
        paths->push_back(member);
    }
    if (error) *problem = folder_ + ": " + error.message();
    return !error;
}

void LoadFaults::dataFault(const char* path, int line, const char* message) {
    if (previous_ != nullptr) previous_->dataFault(path, line, message);
    // From the ninth fault on nothing is kept here, though the previous sink still gets it.
    if (lines_.size() < kKept) lines_.push_back(formatDataReport(path, line, "", message));
}

void LoadFaults::reportCannotStart(const char* command, const std::string& problem) const {
    fprintf(stderr, "%s: %s\n", command, problem.c_str());
    for (const std::string& line : lines_) fprintf(stderr, "  %s\n", line.c_str());
}

void useDefaultSettings() {
    loadDefaultsText();
    applyDefaults(settings);
    deriveDisplayValues(settings);
}

bool parseNumber(const char* text, double& value) {
    char* end = nullptr;
    value = strtod(text, &end);
    return end != text && *end == '\0';
}

bool parseSeed(const char* text, uint32_t* seed) {
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = strtoull(text, &end, 10);
    // strtoull accepts a minus sign and wraps: -18446744073709551615 would come out as 1, hence
    // the look at the first character.
    if (*end != '\0' || errno != 0 || v > 0xFFFFFFFFull || text[0] == '-') return false;
    *seed = static_cast<uint32_t>(v);
    return true;
}

bool parseFrameSize(const char* text, int minWidth, int minHeight, int maxWidth, int maxHeight, int* width, int* height) {
    if (text == nullptr) return false;
    int w = 0, h = 0;
    char tail = 0;
    // The extra %c catches trailing text: "640x480" converts two items, "640x480p" three.
    if (sscanf(text, "%dx%d%c", &w, &h, &tail) != 2) return false;
    if (w < minWidth || h < minHeight || w > maxWidth || h > maxHeight) return false;
    *width = w;
    *height = h;
    return true;
}

bool parseSeconds(const char* text, double* value) {
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    errno = 0;
    const double v = strtod(text, &end);
    // strtod also reads "inf" and "nan", and a NaN would pass both range comparisons.
    if (*end != '\0' || errno != 0 || !std::isfinite(v) || v < 0.0 || v > 86400.0) return false;
    *value = v;
    return true;
}

bool parseClockTime(const char* text, ClockTime* time) {
    ClockTime t;
    char tail = 0;
    if (text == nullptr || sscanf(text, "%d:%d:%d%c", &t.hour, &t.minute, &t.second, &tail) != 3 || t.hour < 0 ||
        t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return false;
    *time = t;
    return true;
}

}  // namespace vantor::tool
