// vantor3d-tool: the authors' and testers' tool. Each subcommand lives in a file of its own and is
// listed in ToolCommands.cpp.
#include "ToolCommands.h"

int main(int argc, char** argv) { return vantor::tool::runTool(argc, argv); }
