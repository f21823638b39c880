#pragma once
// The environment catalogue ("env.txt") and the world catalogue ("worlds.txt"). Both are read once at
// start-up, and every object file they name is loaded then, so a change of world only switches which
// lists are drawn.
#include <memory>
#include <vector>

#include "scene/ObjectFileLoader.h"
#include "scene/ObjectRegistry.h"

namespace vantor {

// A background shared by several worlds.
class Environment {
public:
    virtual ~Environment() = default;
    char name[20] = {};
    ObjectRegistry firstPass;  // drawn before the world's objects
    ObjectRegistry postPass;   // drawn after the world's and the dynamic objects
};

// A set of objects with the folder of scene files made for it, drawn inside an environment.
class World {
public:
    virtual ~World() = default;
    ObjectRegistry objects;
    ObjectRegistry* firstPassLink = nullptr;  // the environment's lists, shared; none without a known "env"
    ObjectRegistry* postPassLink = nullptr;
    char sceneDirectory[50] = {};
    char name[22] = {};

    // A world without an environment or a scene directory is kept but never shown.
    bool playable() const { return firstPassLink != nullptr && sceneDirectory[0] != '\0'; }
    // The linked lists, or an empty list when the world has no environment.
    const ObjectRegistry& firstPass() const;
    const ObjectRegistry& postPass() const;
};

using EnvironmentCatalogue = std::vector<std::unique_ptr<Environment>>;
using WorldCatalogue = std::vector<std::unique_ptr<World>>;

void LoadEnvironments(EnvironmentCatalogue& environments, const char* path, ObjectFileLoader& loader);
void LoadWorlds(WorldCatalogue& worlds, const EnvironmentCatalogue& environments, const char* path,
                ObjectFileLoader& loader);
// The first entry whose name equals `name` exactly (case-sensitive); nullptr if none.
Environment* FindEnvironment(const EnvironmentCatalogue& environments, const char* name);
World* FindWorld(const WorldCatalogue& worlds, const char* name);

}  // namespace vantor
