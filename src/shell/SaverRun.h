#pragma once
// The show: saver and test modes.
namespace vantor {

class ScreensaverApp;

// Runs the show until the user ends it; the exit code.
int runSaver(ScreensaverApp& app);

}  // namespace vantor
