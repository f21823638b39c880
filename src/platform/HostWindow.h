#pragma once
// The window a host screen saver hands us to draw into, as the host wrote it (on X the value of
// $XSCREENSAVER_WINDOW); null when no host gave one.
namespace vantor::platform {

const char* hostWindowText();

}  // namespace vantor::platform
