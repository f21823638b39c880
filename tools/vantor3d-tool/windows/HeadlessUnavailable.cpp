// render and video on Windows: both draw the show headless with OSMesa, which only the Linux build has.
#include <cstdio>

#include "../ToolCommands.h"

namespace vantor::tool {

int runRenderCommand(int, char**) {
    fprintf(stderr, "vantor3d-tool: render draws headless stills, which only the Linux build of the tool can do\n");
    return 2;
}

int runVideoCommand(int, char**) {
    fprintf(stderr, "vantor3d-tool: video draws the show headless, which only the Linux build of the tool can do\n");
    return 2;
}

}  // namespace vantor::tool
