// vantor3d-tool check: every catalogue, object file and reachable scene file read as the show reads
// them, every image decoded and every mesh validated; each problem printed as path:line: message.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ToolDataSource.h"
#include "render/SceneSequenceWalk.h"
#include "scene/CheckingAssetService.h"
#include "scene/DataFaults.h"
#include "settings/Settings.h"

namespace vantor::tool {
namespace {

// Each distinct problem once, in the order found.
class ProblemList : public DataFaultSink {
public:
    void dataFault(const char* path, int line, const char* message) override {
        char text[1024];
        snprintf(text, sizeof text, "%s:%d: %s", path, line, message);
        if (seen_.insert(text).second) lines_.push_back(text);
    }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::set<std::string> seen_;
    std::vector<std::string> lines_;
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
    return problems.lines().empty() ? 0 : 1;
}

}  // namespace vantor::tool
