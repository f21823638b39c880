#pragma once
// Reload on save: while the show plays a data folder, an edit of any file it read is picked up within
// a second. The whole data set is loaded again beside the running one and the scene that was playing
// entered again at the same scene time; only when that went without a new fault does the show take the
// new data. A file that does not read keeps the last good show, and its fault (file, line, message)
// stays over the picture until an edit loads; a half-written file is read again on the next change.
#include <memory>
#include <set>
#include <string>

#include "assets/AssetService.h"
#include "authoring/FolderDataFiles.h"
#include "render/AuthorLines.h"
#include "scene/DataFaults.h"
#include "show/ShowSequence.h"

namespace vantor {

class ShowReload : public DataFaultSink {
public:
    static constexpr double kPollSeconds = 0.25;
    static constexpr double kReloadedNoteSeconds = 3.0;

    // Installs itself as the fault sink: the faults of the running show are the ones a reload may keep.
    ShowReload(ShowSequence& sequence, FolderDataFiles& folder, AssetService& assets);
    ~ShowReload() override;
    ShowReload(const ShowReload&) = delete;
    ShowReload& operator=(const ShowReload&) = delete;

    // Once per frame with its seconds: polls the folder now and then; true when the show took new data.
    bool poll(double seconds);
    // Loads the folder again now; true when the show took the new data.
    bool reload();
    // The last edit's fault, or a short note that it loaded.
    void fillLines(AuthorLines& lines) const;
    const std::string& fault() const { return faultLine_; }

    void dataFault(const char* path, int line, const char* message) override;
    void dataNote(const char*, int, const char*) override {}

private:
    // The data set loaded beside the running one, the world and scene entered in it; its first new
    // fault in firstNewFault_.
    std::unique_ptr<ShowSequence> loadAgain(const std::string& worldName, const std::string& sceneName);
    // The show, on the data it took, back in the world and scene it played, at the same time.
    void enterAgain(const std::string& worldName, const std::string& sceneName, float sceneTime);

    ShowSequence& show_;
    FolderDataFiles& folder_;
    AssetService& assets_;
    DataFaultSink* previousSink_;
    double sincePoll_ = 0.0;
    double sinceReload_ = 1e9;
    bool reloading_ = false;
    AssetNames playing_;  // the textures and lists of the data the show plays
    std::set<std::string> tolerated_;  // faults of the data the show plays
    std::set<std::string> reloadFaults_;
    std::string firstNewFault_;
    std::string faultLine_;
    char reloadedText_[64] = {};
};

}  // namespace vantor
