#include "authoring/ShowReload.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "assets/DiagnosticLog.h"
#include "assets/MemberPath.h"
#include "platform/PerformanceCounter.h"
#include "scene/SceneClock.h"

namespace vantor {
namespace {

// The file name of the scene being played within its world's scene folder; empty when the scene does
// not lie in the active world's folder (explore mode may stand in a world without playing its scenes).
std::string currentSceneName(const SceneDirector& director) {
    const World* world = director.activeWorld;
    if (world == nullptr) return {};
    const size_t folderLength = strlen(world->sceneDirectory);
    const std::string path = director.currentScenePath;
    if (path.size() <= folderLength) return {};
    if (!sameMemberPath(path.substr(0, folderLength).c_str(), world->sceneDirectory)) return {};
    return path.substr(folderLength);
}

// Seconds on the host's counter since `startCount`, for the reload's own line.
double secondsSince(int64_t startCount) {
    return static_cast<double>(platform::performanceCounter() - startCount) /
           static_cast<double>(platform::performanceFrequency());
}

}  // namespace

ShowReload::ShowReload(ShowSequence& sequence, FolderDataFiles& folder, AssetService& assets)
    : show_(sequence), folder_(folder), assets_(assets), previousSink_(setDataFaultSink(this)) {}

ShowReload::~ShowReload() { setDataFaultSink(previousSink_); }

void ShowReload::dataFault(const char* path, int line, const char* message) {
    const std::string text = formatDataReport(path, line, "", message);
    if (previousSink_ != nullptr) previousSink_->dataFault(path, line, message);
    if (!reloading_) {
        tolerated_.insert(text);
        return;
    }
    reloadFaults_.insert(text);
    if (firstNewFault_.empty() && tolerated_.count(text) == 0) firstNewFault_ = text;
}

bool ShowReload::poll(double seconds) {
    sinceReload_ += seconds;
    sincePoll_ += seconds;
    if (sincePoll_ < kPollSeconds) return false;
    sincePoll_ = 0.0;
    if (!folder_.changedOnDisk()) return false;
    return reload();
}

bool ShowReload::reload() {
    SceneDirector& director = show_.director;
    const std::string worldName = director.activeWorld != nullptr ? director.activeWorld->name : "";
    const std::string sceneName = currentSceneName(director);
    const float sceneTime = sceneClock.seconds;
    logText("Reload the data folder: world %s, scene %s at %.2f s\n", worldName.c_str(), sceneName.c_str(), sceneTime);
    const int64_t startCount = platform::performanceCounter();
    // The first reload finds the start-up's names still with the service.
    AssetNames started = assets_.takeNamesMade();
    playing_.textures.insert(playing_.textures.end(), started.textures.begin(), started.textures.end());
    playing_.lists.insert(playing_.lists.end(), started.lists.begin(), started.lists.end());

    std::unique_ptr<ShowSequence> fresh = loadAgain(worldName, sceneName);
    sceneClock.seconds = sceneTime;  // loading set the clock going for the fresh scene
    AssetNames made = assets_.takeNamesMade();
    if (!firstNewFault_.empty()) {
        assets_.release(made);
        fresh.reset();  // nothing holds the refused files' bytes any more
        folder_.dropReload();
        faultLine_ = firstNewFault_;
        logText("Reload kept the last good data: %s\n", faultLine_.c_str());
        return false;
    }
    folder_.keepReload();
    tolerated_ = reloadFaults_;
    faultLine_.clear();
    show_.takeDataFrom(*fresh);
    assets_.release(playing_);  // nothing draws the old data any more
    playing_ = std::move(made);
    enterAgain(worldName, sceneName, sceneTime);
    snprintf(reloadedText_, sizeof reloadedText_, "reloaded in %.2f s", secondsSince(startCount));
    logText("Reloaded in %s\n", reloadedText_ + strlen("reloaded in "));
    sinceReload_ = 0.0;
    return true;
}

std::unique_ptr<ShowSequence> ShowReload::loadAgain(const std::string& worldName, const std::string& sceneName) {
    reloading_ = true;
    forgetLoggedDataFaults();
    reloadFaults_.clear();
    firstNewFault_.clear();
    folder_.startReload();
    auto fresh = std::make_unique<ShowSequence>();
    fresh->director.unopenedMessageBox = false;  // a missing scene is this reload's fault, not a box
    fresh->loadData(assets_);
    World* world = FindWorld(fresh->worlds, worldName.c_str());
    if (world == nullptr && firstNewFault_.empty())
        firstNewFault_ = formatDataReport("worlds.txt", 0, "", ("world \"" + worldName + "\" is gone").c_str());
    else if (world != nullptr && !sceneName.empty() && !fresh->enterScene(*world, sceneName.c_str()) &&
             firstNewFault_.empty())
        firstNewFault_ = formatDataReport((world->sceneDirectory + sceneName).c_str(), 0, "", "scene file missing");
    reloading_ = false;
    return fresh;
}

void ShowReload::enterAgain(const std::string& worldName, const std::string& sceneName, float sceneTime) {
    SceneDirector& director = show_.director;
    World* world = FindWorld(show_.worlds, worldName.c_str());
    if (sceneName.empty() || !show_.enterScene(*world, sceneName.c_str())) director.activeWorld = world;
    // The same moment of the scene again, unless the edited flight ends before it.
    const KeyframeTrack& track = director.cameraTrack;
    const bool within = !track.empty() && sceneTime < track[track.size() - 1].time;
    sceneClock.seconds = within ? sceneTime : 0.0f;
    show_.refreshCurrentLists();
}

void ShowReload::fillLines(AuthorLines& lines) const {
    if (!faultLine_.empty())
        lines.add(faultLine_.c_str(), true);
    else if (sinceReload_ < kReloadedNoteSeconds)
        lines.add(reloadedText_);
}

}  // namespace vantor
