/*
 * Dispatches the tool's command line. One table ties each command's name to its usage text and its
 * function, and both the help list and the lookup walk that table. runTool notes the command's
 * name for messages, then runCommand strips the --archive option, finds the entry and calls it
 * with the arguments shifted so that argv[0] is the command. The function's result becomes the
 * exit code, while a standard exception ends in one line on standard error and code 1.
 */
#include "ToolCommands.h"

#include "ToolInput.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>

namespace vantor::tool {

// Declared here because ToolCommands.h does not list them. They have to stay outside the unnamed
// namespace below, or they would name separate internal functions.
int runTrace(int argc, char** argv);
int runCheck(int argc, char** argv);

namespace {

// A null function marks an entry that is only listed: runCommand answers help before it searches
// the table. Later lines of a usage text carry their own indent, since printUsage indents the
// first line only.
const CommandEntry commands[] = {
    {"help", "help                      this list", nullptr},
    {"archive", "archive list [FILE]       member files of the archive, path and size\n"
                "  archive cat [FILE] MEMBER one member's bytes on standard output\n"
                "  archive pack DIR OUT      a folder tree packed into a data archive\n"
                "  archive unpack [FILE] DIR every member written into a new folder, for --dir", runArchiveCommand},
    {"image", "image decode FILE OUT     a JPEG or TGA decoded as the loaders do, as PPM, PAM or PGM", runImageCommand},
    {"mesh", "mesh info FILE            counts, bounds and whether the mesh file is valid", runMeshCommand},
    {"check", "check [--archive FILE | --dir DIR]   every data file read and checked", runCheck},
    {"trace", "trace [--archive FILE | --dir DIR] [--seed N] [--galaxy on|off] [--timescale 0-3] [--dt S] [--seconds S] [--camera]",
     runTrace},
    {"render", "render [--dir DIR] [--seed N] [--size WxH] (--at SECONDS... | --world NAME --scene FILE --time T)\n"
               "         [--no-multitexture] [--loading] [--clock HH:MM:SS] [--sequential-load | --gl-mipmaps] [--unshared]\n"
               "         [--every-frame] [--depth-reads S] [--warm-up] -o OUT.png\n"
               "                            stills of the show drawn headless (default 1280x720); several\n"
               "                            moments write OUT-<seconds>.png each; with --loading the six\n"
               "                            seconds of the loading screen come first. The frames before a\n"
               "                            moment are stepped undrawn, but for the flares' depth reads in\n"
               "                            its last S seconds (4); --every-frame draws them all (Linux build only);\n"
               "                            --warm-up draws every world once before the start, as the saver does", runRenderCommand},
    {"video", "video [--dir DIR] [--world NAME --scene FILE] [--seed N] [--size WxH] [--fps N] [--from S]\n"
              "         (--to S | --duration S) [--no-music] [--no-clock | --clock HH:MM:SS] [--quality N] -o OUT\n"
              "                            a span of the show with its music as a video file (Linux build\n"
              "                            only); `video --help` tells more", runVideoCommand},
};

void printUsage(FILE* out) {
    fprintf(out, "usage: vantor3d-tool [--archive FILE] COMMAND [ARGS]\n");
    fprintf(out, "  --archive FILE reads that data archive instead of the embedded one; the FILE of image\n"
                 "  and mesh commands then names a member of it\n");
    for (const CommandEntry& c : commands) fprintf(out, "  %s\n", c.usage);
}

int runCommand(int argc, char** argv) {
    // Has to come first: it removes the option and its file from argv, so that argv[1] is the
    // command below even when --archive stood before it.
    if (!takeArchiveOption(&argc, argv)) return 1;
    if (argc < 2 || strcmp(argv[1], "help") == 0 || strcmp(argv[1], "--help") == 0) {
        printUsage(argc < 2 ? stderr : stdout);
        // Help that was asked for is a success on standard output; a missing command is a usage
        // fault, code 2 on standard error.
        return argc < 2 ? 2 : 0;
    }
    for (const CommandEntry& c : commands) {
        if (c.run == nullptr || strcmp(argv[1], c.name) != 0) continue;
        // COMMAND --help is the command's usage, unless its usage points to a --help of its own.
        if (argc == 3 && strcmp(argv[2], "--help") == 0 && strstr(c.usage, "--help") == nullptr) {
            printf("usage: vantor3d-tool %s\n", c.usage);
            // The flush brings out a write error that printf may have left in the buffer, so the
            // exit code can tell of it.
            return fflush(stdout) == 0 ? 0 : 1;
        }
        return c.run(argc - 1, argv + 1);
    }
    fprintf(stderr, "vantor3d-tool: unknown command '%s'\n", argv[1]);
    printUsage(stderr);
    return 2;
}

// The command's name for a message: the first argument that is not the --archive option.
const char* commandName(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--archive") == 0) {
            ++i;
            continue;
        }
        return argv[i];
    }
    return "";
}

}  // namespace

// Every fault a command did not foresee is still one message and a non-zero exit, never an abort.
int runTool(int argc, char** argv) {
    // Taken before runCommand, which shifts argv in place while argc here keeps its old count. The
    // pointer is to the argument's own text, so it still holds in the handlers.
    const char* command = commandName(argc, argv);
    try {
        return runCommand(argc, argv);
    } catch (const std::filesystem::filesystem_error& e) {
        // This handler must stand before the one for std::exception, which is a base of
        // filesystem_error and would catch it first. The path is empty when the failed operation
        // named no file.
        const std::string file = e.path1().empty() ? std::string() : e.path1().string() + ": ";
        fprintf(stderr, "vantor3d-tool %s: %s%s\n", command, file.c_str(), e.code().message().c_str());
    } catch (const std::exception& e) {
        fprintf(stderr, "vantor3d-tool %s: %s\n", command, e.what());
    }
    return 1;
}

}  // namespace vantor::tool
