#pragma once
// Preview mode: the preview picture inside the window the /p switch names.
namespace vantor {

class ScreensaverApp;

// Paints the preview until its window goes away; the exit code.
int runPreview(ScreensaverApp& app);

}  // namespace vantor
