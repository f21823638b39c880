#pragma once
// What the --help text says that differs between systems: the program's file name, where the
// authoring guide is, and whether the options that draw into X windows and that watch the session's
// idle time are offered.
namespace vantor::platform {

struct HelpFacts {
    const char* programName;
    const char* authoringGuide;
    bool xWindowOptions;
    bool idleOption;
};

const HelpFacts& helpFacts();

}  // namespace vantor::platform
