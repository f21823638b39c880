// The environment and world catalogues: the input up to its first NUL byte is "env.txt", the rest
// "worlds.txt"; the object files they may name are those of the small test show.
#include <cstddef>
#include <cstdint>
#include "FuzzSupport.h"
#include "assets/CheckingAssetService.h"
#include "objects/ObjectBlockTypes.h"
#include "scene/WorldCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vantor::fuzz::QuietFaults faults;
    vantor::MemoryDataFiles files;
    vantor::fuzz::addTestShow(files);
    std::string environments, worlds;
    vantor::fuzz::splitAtNul(data, size, &environments, &worlds);
    files.add("env.txt", environments);
    files.add("worlds.txt", worlds);
    vantor::DataFileSource* previous = vantor::setDataFileSource(&files);
    {
        vantor::CheckingAssetService assets;
        vantor::ObjectFileLoader loader(assets, vantor::kObjectBlockTypes, vantor::kObjectBlockTypeCount);
        vantor::EnvironmentCatalogue environmentList;
        vantor::WorldCatalogue worldList;
        vantor::LoadEnvironments(environmentList, "env.txt", loader);
        vantor::LoadWorlds(worldList, environmentList, "worlds.txt", loader);
        for (const auto& world : worldList) {
            (void)world->firstPass().size();
            (void)world->postPass().size();
            if (vantor::FindWorld(worldList, world->name) == nullptr) __builtin_trap();
        }
    }
    vantor::setDataFileSource(previous);
    return 0;
}
