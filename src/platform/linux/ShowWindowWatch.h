#pragma once
// Watches the X window the show draws into, on a connection of its own: whether it still exists and
// what size it has now. A host (xscreensaver, a window manager) may resize or destroy it at any time.
//
// X errors about that window, once it is gone, are expected: the handler installed here swallows them
// (the next buffer swap of a window destroyed under the show always fails), and every other error goes
// on to the handler that was there before.
namespace vantor::platform::linux_x11 {

// Starts watching `window`; also installs the error handler, so call it after the video system is up.
void watchShowWindow(unsigned long window);
// Takes in what the server said since the last call; true once the window is gone.
bool showWindowGone();
// The window's size as last reported; false before the first report.
bool showWindowSize(int& width, int& height);
// Puts the previous error handler back and closes the watch's connection.
void stopWatchingShowWindow();

}  // namespace vantor::platform::linux_x11
