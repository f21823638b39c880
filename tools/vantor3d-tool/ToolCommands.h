#pragma once
namespace vantor::tool {

// A subcommand gets its own arguments (argv[0] is the subcommand's name) and returns the exit code.
using Command = int (*)(int argc, char** argv);

struct CommandEntry {
    const char* name;
    const char* usage;
    Command run;
};

int runTool(int argc, char** argv);

int runArchiveCommand(int argc, char** argv);
int runImageCommand(int argc, char** argv);
int runMeshCommand(int argc, char** argv);
int runRenderCommand(int argc, char** argv);
int runVideoCommand(int argc, char** argv);

}  // namespace vantor::tool
