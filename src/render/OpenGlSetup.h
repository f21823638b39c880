#pragma once
// The fixed GL state every frame starts from, the optional extensions, the swap interval and the gamma.
#include "platform/GlContext.h"

namespace vantor {

// The context the show draws with, current from initOpenGL until shutdownOpenGL; nullptr outside.
platform::GlContext* saverContext();

// Makes the context current and puts GL into the fixed state from the settings (size, viewport rows,
// frustum factors, Depth, VSync, Gamma, DefGamma); sets settings.MultiTexture from the driver. Always true.
bool initOpenGL(platform::GlContext& context);

// The 3D view's projection and viewport, as initOpenGL leaves them (the flat layers put them back).
void setMainViewport();
void setMainProjection();

// Puts back the display's own gamma ramp if the show changed it, and forgets the context.
void shutdownOpenGL();

}  // namespace vantor
