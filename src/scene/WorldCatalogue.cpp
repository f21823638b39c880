#include "scene/WorldCatalogue.h"

#include <cstring>

#include "scene/DataTextReader.h"

namespace vantor {
namespace {

const ObjectRegistry emptyList;

void loadNamedObjectFile(DataTextReader& reader, const char* text, ObjectRegistry& target, ObjectFileLoader& loader) {
    char path[MemoryFile::kMaxMemberName + 1];
    if (!reader.scanName(text, path, sizeof path, "object file path")) return;
    if (!loader.LoadObjectFile(target, path)) reader.fault("object file \"%s\": missing file", path);
}

}  // namespace

const ObjectRegistry& World::firstPass() const { return firstPassLink != nullptr ? *firstPassLink : emptyList; }
const ObjectRegistry& World::postPass() const { return postPassLink != nullptr ? *postPassLink : emptyList; }

void LoadEnvironments(EnvironmentCatalogue& environments, const char* path, ObjectFileLoader& loader) {
    MemoryFile file;
    DataTextReader reader(file, path);
    if (!reader.openMember()) {
        reader.fault("missing file");
        return;
    }
    for (;;) {
        do {
            if (!reader.readLine()) {
                reader.fault("catalogue without \"ENV_END\"");
                return;
            }
            if (startsWith(reader.line(), "ENV_END")) return;
        } while (!startsWith(reader.line(), "env"));
        auto environment = std::make_unique<Environment>();
        reader.scanName(reader.line() + 3, environment->name, sizeof environment->name, "environment name");
        int blockLine = reader.lineNumber();
        while (!startsWith(reader.line(), "end")) {
            if (!reader.readLine()) {
                reader.fault("environment block of line %d without \"end\"", blockLine);
                break;
            }
            const char* line = reader.line();
            if (startsWith(line, "firstpass")) loadNamedObjectFile(reader, line + 9, environment->firstPass, loader);
            if (startsWith(line, "postpass")) loadNamedObjectFile(reader, line + 8, environment->postPass, loader);
        }
        environments.push_back(std::move(environment));
    }
}

void LoadWorlds(WorldCatalogue& worlds, const EnvironmentCatalogue& environments, const char* path,
                ObjectFileLoader& loader) {
    MemoryFile file;
    DataTextReader reader(file, path);
    if (!reader.openMember()) {
        reader.fault("missing file");
        return;
    }
    for (;;) {
        do {
            if (!reader.readLine()) {
                reader.fault("catalogue without \"WORLD_END\"");
                return;
            }
            if (startsWith(reader.line(), "WORLD_END")) return;
        } while (!startsWith(reader.line(), "world"));
        auto world = std::make_unique<World>();
        reader.scanName(reader.line() + 5, world->name, sizeof world->name, "world name");
        int blockLine = reader.lineNumber();
        while (!startsWith(reader.line(), "end")) {
            if (!reader.readLine()) {
                reader.fault("world block of line %d without \"end\"", blockLine);
                break;
            }
            const char* line = reader.line();
            if (startsWith(line, "env")) {
                char name[sizeof(Environment::name)];
                if (reader.scanName(line + 3, name, sizeof name, "environment name")) {
                    Environment* environment = FindEnvironment(environments, name);
                    world->firstPassLink = environment != nullptr ? &environment->firstPass : nullptr;
                    world->postPassLink = environment != nullptr ? &environment->postPass : nullptr;
                    if (environment == nullptr) reader.fault("environment \"%s\" is not in the catalogue", name);
                }
            }
            if (startsWith(line, "objects")) loadNamedObjectFile(reader, line + 7, world->objects, loader);
            if (startsWith(line, "scenedir"))
                reader.scanName(line + 8, world->sceneDirectory, sizeof world->sceneDirectory, "scene directory");
        }
        if (world->firstPassLink == nullptr) reader.fault("world \"%s\" has no environment and is never shown", world->name);
        if (world->sceneDirectory[0] == '\0')
            reader.fault("world \"%s\" has no scene directory and is never shown", world->name);
        worlds.push_back(std::move(world));
    }
}

Environment* FindEnvironment(const EnvironmentCatalogue& environments, const char* name) {
    for (const auto& environment : environments)
        if (strcmp(environment->name, name) == 0) return environment.get();
    return nullptr;
}

World* FindWorld(const WorldCatalogue& worlds, const char* name) {
    for (const auto& world : worlds)
        if (strcmp(world->name, name) == 0) return world.get();
    return nullptr;
}

}  // namespace vantor
