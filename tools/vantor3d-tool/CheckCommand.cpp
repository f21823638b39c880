// vantor3d-tool check: every catalogue, object file and reachable scene file read as the show reads
// them, every image decoded and every mesh validated; each problem printed as path:line: message, and
// each line that loads as written but may not say what its author meant as path:line: note: message.
// Only problems make the check fail.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ToolDataSource.h"
#include "assets/CheckingAssetService.h"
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
        char text[1024];
        snprintf(text, sizeof text, "%s:%d: %s%s", path, line, kind, message);
        if (!seen_.insert(text).second) return false;
        lines_.push_back(text);
        return true;
    }

    std::set<std::string> seen_;
    std::vector<std::string> lines_;
    int faults_ = 0;
};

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
    ProblemList problems;
    setDataFaultSink(&problems);
    CheckingAssetService assets;
    show.loadData(assets);
    // Every reachable scene file read as the director reads it; the faults go to the list.
    walkSceneSequence(show, [](const SequenceStep&) {});
    setDataFaultSink(nullptr);
    for (const std::string& line : problems.lines()) printf("%s\n", line.c_str());
    fflush(stdout);
    return problems.faults() == 0 ? 0 : 1;
}

}  // namespace vantor::tool
