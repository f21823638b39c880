#pragma once
// Whether this is a Wayland session: a compositor is named and no other video driver is asked for.
namespace vantor::platform::host {

bool waylandSession();

}  // namespace vantor::platform::host
