// vantor3d.scr: the screen saver's entry point. Windows passes the screen saver switches on the
// command line ("/s", "/p 1234", "/c:1234"); the system's own copy of it, taken as UTF-16 and handed
// to the shell as UTF-8 arguments, keeps paths in any script intact.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/windows/WideText.h"
#include "shell/ScreensaverApp.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(vantor::platform::narrowed(wide[i]));
    LocalFree(wide);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    return vantor::runScreensaver(count, argv.data());
}
