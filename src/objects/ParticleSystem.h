#pragma once
// Many small camera-facing sprites drawn additively: along a segment ("line"), on a turning circle
// ("circ"), or as the space dust the program makes for itself around the camera.
#include <memory>
#include <vector>

#include "scene/ObjectFileLoader.h"
#include "scene/SceneObject.h"

namespace vantor {

class ParticleSystem : public SceneObject {
public:
    enum Mode { kNoMode = 0, kDust = 1, kLine = 3, kCircle = 4 };
    static constexpr int kMaxCount = 100000;  // more than any field needs; a larger "dens" is cut

    static std::unique_ptr<SceneObject> parseBlock(ObjectFileLoader& loader);

    ParticleSystem();
    void Draw(const Camera& camera) override;
    // The space dust's drift and its specks placed afresh, for a frame not drawn.
    void SkipDraw(const Camera& camera) override;
    // Unseen, only the last speck or sprite is drawn, which leaves GL as all of them do.
    void DrawUnseen(const Camera& camera) override;
    // Drawn unseen, with the space dust's specks kept where they are.
    void DrawWarmUp(const Camera& camera, bool flaresLit) override;
    // Every mode draws without the depth test.
    bool writesDepth() const override { return false; }
    // Runs the animation cycle on the unscaled elapsed time.
    void Update(double elapsedSeconds) override;
    // Makes the per-particle arrays and scatters the particles around the position.
    void setCount(int n);
    // phase / period, 0 while there is no positive period.
    float cycleFraction() const { return period > 0.0f ? phase / period : 0.0f; }

    int mode = kNoMode;
    float size = 2.0f;
    float period = 0.0f;
    float phase = 0.0f;
    float baseAngle;  // degrees, drawn at construction
    int count = 0;
    Vec3 point1{0.0f, 0.0f, 0.0f};
    Vec3 point2{0.0f, 0.0f, 0.0f};
    // The circle's turning axis is the inherited `right`.
    std::vector<Vec3> positions;
    std::vector<Vec3> velocities;
    std::vector<Vec3> accelerations;

private:
    // Draws the particles from `first` on, the mode's GL state set and left as for all of them.
    void drawFrom(const Camera& camera, int first);
};

}  // namespace vantor
