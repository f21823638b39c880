#pragma once
// The show as the tool's drawing commands start it: the options they share, the settings of the run
// at the size drawn, and a start straight in one scene of one world.
#include <cstdint>
#include <string>

namespace vantor::tool {

// What `render` and `video` both take: --dir, --world, --scene, --seed and -o.
struct ShowChoice {
    const char* folder = nullptr;  // --dir: a folder laid out like the archive
    const char* world = nullptr;   // --world/--scene: one scene of one world
    const char* scene = nullptr;
    bool seedGiven = false;
    uint32_t seed = 0;
    const char* output = nullptr;
    // render's --warm-up: every world drawn once out of sight before the start, as the saver does.
    bool warmUp = false;
};

// A command's arguments one option at a time, the shared ones taken into the choice on the way.
class OptionWalk {
public:
    OptionWalk(const char* command, int argc, char** argv, ShowChoice* choice, std::string* problem)
        : command_(command), argc_(argc), argv_(argv), choice_(choice), problem_(problem) {}
    // On to the next option that is none of the shared ones; false at the end or after a fault.
    bool next();
    const char* option() const { return argv_[at_]; }
    // The argument after the option (or after the values taken so far); nullptr at the end.
    const char* value() const { return at_ + 1 < argc_ ? argv_[at_ + 1] : nullptr; }
    void takeValue() { ++at_; }
    // "COMMAND: OPTION: what" as the problem; returns false for the caller to return.
    bool fail(const char* what);
    bool failUnknown();
    bool failed() const { return failed_; }

private:
    bool takeShared();
    const char* command_;
    int argc_;
    char** argv_;
    ShowChoice* choice_;
    std::string* problem_;
    int at_ = 0;
    bool failed_ = false;
};

// The defaults, then the user's stored settings, at width x height.
void readShowSettings(int width, int height);

// Puts the director into one scene of one world, as if the show had just cut to it. False with a
// message naming `command` when the world or the scene is not in the data.
bool enterNamedScene(const char* command, const char* world, const char* scene);

}  // namespace vantor::tool
