// vantor3d: the screensaver's entry point.
#include "shell/ScreensaverApp.h"

int main(int argc, char** argv) { return vantor::runScreensaver(argc, argv); }
