#pragma once
// The scene's fades to and from black or white, laid over the 3D band.
namespace vantor {

struct FadeWindow {
    float start = -1.0f;
    float end = -1.0f;  // (-1, -1): never active
};

// The four windows a scene file sets, in the order they are drawn.
struct SceneFades {
    FadeWindow toBlack;    // "fout"
    FadeWindow fromBlack;  // "fback"
    FadeWindow toWhite;    // "wout"
    FadeWindow fromWhite;  // "wback"
};

// Opacity of a window at scene time t, rising from 0 at its start to 1 at its end (or falling, for the
// "from" fades); false when the window is not active at t. A window that starts where it ends
// ("fout 0 0" means no fade) draws nothing.
bool fadeOpacity(const FadeWindow& window, double t, bool falling, float& opacity);

void drawFades(double sceneTime, const SceneFades& fades);

}  // namespace vantor
