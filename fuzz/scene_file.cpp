// Scene files with their keyframe blocks: the input stands in for every scene of the small test show's
// galaxy worlds, and the show is played from it for a hundred and twenty frames of a quarter second, scene changes included.
#include <cstddef>
#include <cstdint>
#include "FuzzSupport.h"
#include "assets/CheckingAssetService.h"
#include "settings/Settings.h"
#include "show/ShowSequence.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vantor::fuzz::QuietFaults faults;
    vantor::MemoryDataFiles files;
    vantor::fuzz::addTestShow(files);
    const std::string scene = vantor::fuzz::inputText(data, size);
    for (const char* path : {"worlds\\galaxy\\scenes\\scene0.txt", "worlds\\galaxy\\scenes\\scene1.txt",
                             "worlds\\galaxy\\scenes\\scene2.txt", "worlds\\galaxy\\scenes\\scene3.txt",
                             "worlds\\green\\green1plt\\scenes\\plt0.txt"})
        files.add(path, scene);
    vantor::DataFileSource* previous = vantor::setDataFileSource(&files);
    vantor::settings = vantor::defaultSettings;
    vantor::settings.Galaxy = true;
    {
        vantor::CheckingAssetService assets;
        vantor::ShowSequence sequence;
        sequence.director.unopenedMessageBox = false;
        sequence.loadData(assets);
        sequence.start(static_cast<uint32_t>(size));
        for (int frame = 0; frame < 120; ++frame) {
            sequence.stepFrame(0.25);
            sequence.refreshCurrentLists();
        }
        sequence.clearLists();
    }
    vantor::setDataFileSource(previous);
    return 0;
}
