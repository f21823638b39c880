#pragma once
// The paths of the shots: where the subject is at a time of the shot and which way it faces.
#include <string>
#include <vector>

#include "ShotList.h"
#include "math/Quat.h"
#include "math/Vec3.h"

namespace scenegen {

struct Pose {
    vantor::Vec3 position;
    vantor::Vec3 forward;  // unit
    vantor::Vec3 up;       // unit, perpendicular to forward
};

// A shot made ready to evaluate; `follow` shots refer to the ship path they follow.
class ShotPath {
public:
    // Checks the shot's numbers; `ships` are the scene's ship paths, for follow shots.
    bool prepare(const Shot& shot, const std::vector<ShotPath>& ships, std::string* error);
    Pose at(double seconds) const;
    double seconds() const { return seconds_; }
    double step() const { return step_; }
    const Shot& shot() const { return shot_; }

private:
    vantor::Vec3 place(double u) const;  // u from 0 to 1 along the path
    double progress(double seconds) const;

    Shot shot_;
    double seconds_ = 0.0, step_ = 5.0;
    vantor::Vec3 from_{0, 0, 0}, to_{0, 0, 0}, center_{0, 0, 0}, look_{0, 0, 0}, up_{0, 1, 0}, offset_{0, 0, 0};
    double radius_ = 0, height_ = 0, climb_ = 0, startAngle_ = 0, sweep_ = 0, lead_ = 0;
    double rollFrom_ = 0, rollTo_ = 0;
    bool lookAtPoint_ = false, ease_ = false;
    const ShotPath* followed_ = nullptr;
};

// The rotation whose R*(1,0,0) is `forward` and R*(0,0,1) is `up` (both unit and perpendicular).
vantor::Quat quaternionFromAxes(const vantor::Vec3& forward, const vantor::Vec3& up);

}  // namespace scenegen
