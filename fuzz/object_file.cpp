// Object files with every block type, read through the check-only asset service over the small test
// show, and every object made from them updated for a few frames.
#include <cstddef>
#include <cstdint>
#include "FuzzSupport.h"
#include "assets/CheckingAssetService.h"
#include "objects/ObjectBlockTypes.h"
#include "scene/ObjectFileLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vantor::fuzz::QuietFaults faults;
    vantor::MemoryDataFiles files;
    vantor::fuzz::addTestShow(files);
    files.add("fuzz.txt", vantor::fuzz::inputText(data, size));
    vantor::DataFileSource* previous = vantor::setDataFileSource(&files);
    {
        vantor::CheckingAssetService assets;
        vantor::ObjectFileLoader loader(assets, vantor::kObjectBlockTypes, vantor::kObjectBlockTypeCount);
        vantor::ObjectRegistry list;
        loader.LoadObjectFile(list, "fuzz.txt");
        for (int frame = 0; frame < 8; ++frame)
            for (vantor::SceneObject* object : list) object->Update(0.25);
    }
    vantor::setDataFileSource(previous);
    return 0;
}
