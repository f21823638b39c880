/*
 * Reads the environment and world catalogues into vectors of owned objects and looks entries up by
 * name. readCatalogue drives both loaders: it finds the blocks and calls back to create an entry,
 * handle its lines and append it. LoadEnvironments has to run before LoadWorlds, because a world's
 * "env" line is resolved through FindEnvironment while it is being read. Worlds keep plain
 * pointers to the lists inside an Environment, so the environment catalogue must outlive the
 * worlds and keep its entries.
 */
#include "scene/WorldCatalogue.h"

#include <cstring>

#include "scene/DataTextReader.h"

namespace vantor {
namespace {

// Namespace scope keeps this list alive for the references that firstPass and postPass return.
const ObjectRegistry emptyList;

void loadNamedObjectFile(DataTextReader& reader, const char* text, ObjectRegistry& target, ObjectFileLoader& loader) {
    char path[MemoryFile::kMaxMemberName + 1];
    if (!reader.scanName(text, path, sizeof path, "object file path")) return;
    if (!loader.LoadObjectFile(target, path)) reader.fault("object file \"%s\": missing file", path);
}

// The frame both catalogues share: blocks opened by `blockKeyword NAME` and closed by "end", until the
// catalogue's terminator: `open` gets the text after the keyword, `line` every line of the block, and
// `close` ends the block (also one cut short by the end of the data).
template <typename Open, typename Line, typename Close>
void readCatalogue(DataTextReader& reader, const char* blockKeyword, const char* terminator, const char* what,
                   Open open, Line line, Close close) {
    if (!reader.openMember()) {
        reader.fault("missing file");
        return;
    }
    const size_t keywordLength = strlen(blockKeyword);
    for (;;) {
        // Lines between blocks are skipped here. The terminator is tested before the keyword, so a
        // line that matches both ends the catalogue.
        do {
            if (!reader.readLine()) {
                reader.fault("catalogue without \"%s\"", terminator);
                return;
            }
            if (startsWith(reader.line(), terminator)) return;
        } while (!startsWith(reader.line(), blockKeyword));
        open(reader.line() + keywordLength);
        // Kept now, because the reader has moved on by the time a missing "end" is reported.
        int blockLine = reader.lineNumber();
        // The header line is still current on entry, so the first pass reads beyond it. The "end"
        // line also goes through the `line` callback before the loop stops, so callbacks have to
        // ignore it.
        while (!startsWith(reader.line(), "end")) {
            if (!reader.readLine()) {
                reader.fault("%s block of line %d without \"end\"", what, blockLine);
                // A break and not a return, so that `close` still runs and the partial entry is
                // kept.
                break;
            }
            line(reader.line());
        }
        close();
    }
}

}  // namespace

const ObjectRegistry& World::firstPass() const { return firstPassLink != nullptr ? *firstPassLink : emptyList; }
const ObjectRegistry& World::postPass() const { return postPassLink != nullptr ? *postPassLink : emptyList; }

void LoadEnvironments(EnvironmentCatalogue& environments, const char* path, ObjectFileLoader& loader) {
    MemoryFile file;
    DataTextReader reader(file, path);
    std::unique_ptr<Environment> environment;
    readCatalogue(
        reader, "env", "ENV_END", "environment",
        [&](const char* name) {
            // Each block needs a new object, since the closing callback moved the previous one
            // into the catalogue.
            environment = std::make_unique<Environment>();
            reader.scanName(name, environment->name, sizeof environment->name, "environment name");
        },
        [&](const char* line) {
            // The offsets are the keyword lengths, 9 for "firstpass" and 8 for "postpass", so
            // scanName gets the rest of the line.
            if (startsWith(line, "firstpass")) loadNamedObjectFile(reader, line + 9, environment->firstPass, loader);
            if (startsWith(line, "postpass")) loadNamedObjectFile(reader, line + 8, environment->postPass, loader);
        },
        [&] { environments.push_back(std::move(environment)); });
}

void LoadWorlds(WorldCatalogue& worlds, const EnvironmentCatalogue& environments, const char* path,
                ObjectFileLoader& loader) {
    MemoryFile file;
    DataTextReader reader(file, path);
    std::unique_ptr<World> world;
    readCatalogue(
        reader, "world", "WORLD_END", "world",
        [&](const char* name) {
            world = std::make_unique<World>();
            reader.scanName(name, world->name, sizeof world->name, "world name");
        },
        [&](const char* line) {
            if (startsWith(line, "env")) {
                char name[sizeof(Environment::name)];
                if (reader.scanName(line + 3, name, sizeof name, "environment name")) {
                    Environment* environment = FindEnvironment(environments, name);
                    // These addresses stay valid when the catalogue vector grows, since it holds
                    // pointers and the Environment itself does not move. An unknown name clears
                    // both links, even those set by an earlier "env" line of the same block.
                    world->firstPassLink = environment != nullptr ? &environment->firstPass : nullptr;
                    world->postPassLink = environment != nullptr ? &environment->postPass : nullptr;
                    if (environment == nullptr) reader.fault("environment \"%s\" is not in the catalogue", name);
                }
            }
            if (startsWith(line, "objects")) loadNamedObjectFile(reader, line + 7, world->objects, loader);
            if (startsWith(line, "scenedir"))
                reader.scanName(line + 8, world->sceneDirectory, sizeof world->sceneDirectory, "scene directory");
        },
        [&] {
            // The two checks mirror World::playable. They only report; the world is appended
            // either way.
            if (world->firstPassLink == nullptr)
                reader.fault("world \"%s\" has no environment and is never shown", world->name);
            if (world->sceneDirectory[0] == '\0')
                reader.fault("world \"%s\" has no scene directory and is never shown", world->name);
            worlds.push_back(std::move(world));
        });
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
