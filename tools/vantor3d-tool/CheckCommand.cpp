// vantor3d-tool check: every catalogue, object file and scene file read as the show reads them (the
// scenes the sequence reaches, then every other scene file of every world's folder), every picture
// decoded and every mesh validated, the ones nothing names as well; each problem printed as
// path:line: message (path: message for a file as a whole), and each line that loads as written but may
// not say what its author meant as path:line: note: message; last a line that counts them. Only problems
// make the check fail.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ToolDataSource.h"
#include "assets/CheckingAssetService.h"
#include "assets/DataFileSource.h"
#include "assets/MemberPath.h"
#include "scene/DataFaults.h"
#include "settings/Settings.h"
#include "show/SceneSequenceWalk.h"

namespace vantor::tool {
namespace {

// Each distinct problem and note once, in the order found.
class ProblemList : public DataFaultSink {
public:
    void dataFault(const char* path, int line, const char* message) override {
        if (add(path, line, "", message)) ++faults_;
    }
    void dataNote(const char* path, int line, const char* message) override { add(path, line, "note: ", message); }
    const std::vector<std::string>& lines() const { return lines_; }
    int faults() const { return faults_; }

private:
    bool add(const char* path, int line, const char* kind, const char* message) {
        const std::string text = formatDataReport(path, line, kind, message);
        if (!seen_.insert(text).second) return false;
        lines_.push_back(text);
        return true;
    }

    std::set<std::string> seen_;
    std::vector<std::string> lines_;
    int faults_ = 0;
};

// Every file the show's readers open, by its folded path: what the check has read, and what it has not.
class OpenedFiles : public DataFileSource {
public:
    OpenedFiles() : inner_(setDataFileSource(this)) {}
    ~OpenedFiles() override { setDataFileSource(inner_); }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

    bool open(MemoryFile& file, const char* path) override {
        const bool opened = inner_ != nullptr ? inner_->open(file, path) : file.OpenMember(path);
        const std::string folded = foldedMemberPath(path);
        asked_.insert(folded);
        if (opened) read_.insert(folded);
        return opened;
    }
    // Whether a reader has asked for the file (found or not).
    bool asked(const std::string& path) const { return asked_.count(foldedMemberPath(path.c_str())) != 0; }
    size_t filesRead() const { return read_.size(); }

private:
    DataFileSource* inner_;
    std::set<std::string> asked_, read_;
};

bool endsWithFolded(const std::string& folded, const char* extension) {
    const size_t n = strlen(extension);
    return folded.size() > n && folded.compare(folded.size() - n, n, extension) == 0;
}

// The scene files of the world's folder that the sequence did not reach, read as the director reads
// them from a start of their own.
void readUnreachedScenes(ShowSequence& sequence, const std::vector<std::string>& members, const OpenedFiles& opened) {
    for (const auto& world : sequence.worlds) {
        if (!world->playable()) continue;
        const std::string folder = foldedMemberPath(world->sceneDirectory);
        for (const std::string& member : members) {
            const std::string folded = foldedMemberPath(member.c_str());
            if (opened.asked(member) || folded.compare(0, folder.size(), folder) != 0 || !endsWithFolded(folded, ".txt"))
                continue;
            const std::string name = member.substr(folder.size());
            if (name.find_first_of("\\/") != std::string::npos) continue;
            SequenceState state;
            state.directory = world->sceneDirectory;
            state.name = name;
            state.world = world.get();
            readSequenceState(sequence, state);
        }
    }
}

// The pictures and meshes that no data file names, decoded and validated as the loaders would.
void readUnnamedAssets(AssetService& assets, const std::vector<std::string>& members, const OpenedFiles& opened) {
    for (const std::string& member : members) {
        if (opened.asked(member)) continue;
        const std::string folded = foldedMemberPath(member.c_str());
        AssetResult result;
        if (endsWithFolded(folded, ".jpg") || endsWithFolded(folded, ".jpeg"))
            result = assets.loadTexture(TextureKind::Plain, member.c_str());
        else if (endsWithFolded(folded, ".tga"))
            result = assets.loadTexture(TextureKind::Tga, member.c_str());
        else if (endsWithFolded(folded, ".dat"))
            result = assets.loadGeometry(member.c_str());
        else
            continue;
        if (result.fault != nullptr) reportDataFault(member.c_str(), 0, "%s", result.fault);
    }
}

}  // namespace

int runCheck(int argc, char** argv) {
    ToolDataSource data;
    for (int i = 1; i < argc; ++i) {
        if (!data.takeOption(argc, argv, i)) {
            fprintf(stderr, "usage: vantor3d-tool check [--archive FILE | --dir DIR]\n");
            return 2;
        }
    }
    if (!data.install("check")) return 1;
    useDefaultSettings();
    std::vector<std::string> members;
    std::string problem;
    if (!data.memberPaths(&members, &problem)) {
        fprintf(stderr, "vantor3d-tool check: %s\n", problem.c_str());
        return 1;
    }
    ProblemList problems;
    setDataFaultSink(&problems);
    size_t filesRead = 0;
    {
        OpenedFiles opened;
        CheckingAssetService assets;
        show.loadData(assets);
        // Every reachable scene file read as the director reads it, then the rest; the faults go to the list.
        walkSceneSequence(show, [](const SequenceStep&) {});
        readUnreachedScenes(show, members, opened);
        readUnnamedAssets(assets, members, opened);
        filesRead = opened.filesRead();
    }
    setDataFaultSink(nullptr);
    for (const std::string& line : problems.lines()) printf("%s\n", line.c_str());
    const int notes = static_cast<int>(problems.lines().size()) - problems.faults();
    printf("checked %zu files: %d problem%s, %d note%s\n", filesRead, problems.faults(), problems.faults() == 1 ? "" : "s",
           notes, notes == 1 ? "" : "s");
    fflush(stdout);
    return problems.faults() == 0 ? 0 : 1;
}

}  // namespace vantor::tool
