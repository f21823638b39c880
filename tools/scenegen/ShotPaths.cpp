/*
 * Turns one shot of a scene into a pose for a moment in time. prepare() checks the shot's numbers
 * and fills the fields that at() reads, so it must have returned true before at() is called. at()
 * maps time to a progress from 0 to 1, the progress to a place on a circle or a straight line, and
 * then takes the facing from a fixed point or the direction of travel. A follow shot instead asks
 * the followed ship's path for its pose at the same time. quaternionFromAxes() stands apart and
 * turns a forward and up pair into a rotation.
 */
#include "ShotPaths.h"

#include <cmath>

namespace scenegen {

using vantor::Quat;
using vantor::Vec3;

namespace {

const double kPi = 3.14159265358979323846;

Vec3 toVec3(const double v[3]) { return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])}; }

// Rodrigues' rotation of v about the unit axis k.
Vec3 rotated(const Vec3& v, const Vec3& k, double degrees) {
    double a = degrees * kPi / 180.0;
    float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    // Positive degrees follow the right-hand rule: x turned about z by 90 becomes y.
    return v * c + vantor::cross(k, v) * s + k * (vantor::dot(k, v) * (1.0f - c));
}

// `up` made perpendicular to the unit `forward`; a parallel `up` falls back to another axis.
Vec3 perpendicularUp(const Vec3& forward, const Vec3& up) {
    Vec3 u = up - forward * vantor::dot(up, forward);
    if (vantor::length(u) < 1e-4f) {
        // A view along y with the default up leaves nothing to normalize, so z steps in; x takes
        // over once forward itself is close to z.
        Vec3 other = std::fabs(forward.z) < 0.9f ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
        u = other - forward * vantor::dot(other, forward);
    }
    return vantor::normalized(u);
}

}  // namespace

Quat quaternionFromAxes(const Vec3& f, const Vec3& u) {
    // u x f, not f x u, makes f, s, u right-handed; the other order would give a mirror image,
    // which no quaternion can express.
    Vec3 s = vantor::cross(u, f);
    // Columns f, s, u of R; the standard conversion, from the largest of the four squares.
    double m00 = f.x, m10 = f.y, m20 = f.z, m01 = s.x, m11 = s.y, m21 = s.z, m02 = u.x, m12 = u.y, m22 = u.z;
    double trace = m00 + m11 + m22, x, y, z, w;
    if (trace > 0) {
        // k is four times w here, so the identity (trace 3) gives k = 4 and w = 1. The other
        // branches do the same with x, y or z, which keeps the divisor away from zero.
        double k = std::sqrt(trace + 1.0) * 2;
        w = 0.25 * k, x = (m21 - m12) / k, y = (m02 - m20) / k, z = (m10 - m01) / k;
    } else if (m00 > m11 && m00 > m22) {
        double k = std::sqrt(1.0 + m00 - m11 - m22) * 2;
        w = (m21 - m12) / k, x = 0.25 * k, y = (m01 + m10) / k, z = (m02 + m20) / k;
    } else if (m11 > m22) {
        double k = std::sqrt(1.0 + m11 - m00 - m22) * 2;
        w = (m02 - m20) / k, x = (m01 + m10) / k, y = 0.25 * k, z = (m12 + m21) / k;
    } else {
        double k = std::sqrt(1.0 + m22 - m00 - m11) * 2;
        w = (m10 - m01) / k, x = (m02 + m20) / k, y = (m12 + m21) / k, z = 0.25 * k;
    }
    return Quat(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w));
}

bool ShotPath::prepare(const Shot& shot, const std::vector<ShotPath>& ships, std::string* error) {
    shot_ = shot;
    static const double zero[3] = {0, 0, 0}, worldUp[3] = {0, 1, 0};
    double v[3];
    seconds_ = shot.number("seconds", 0);
    step_ = shot.number("step", 5);
    if (seconds_ < 10 || seconds_ > 50) {
        *error = "\"seconds\" must lie between 10 and 50";
        return false;
    }
    if (step_ <= 0) {
        *error = "\"step\" must be positive";
        return false;
    }
    if (!shot.vector("up", worldUp, v, error)) return false;
    up_ = vantor::normalized(toVec3(v));
    ease_ = shot.has("ease");
    rollFrom_ = shot.number("roll", 0);
    // One roll value holds that angle for the whole shot; a second one is the angle at the end.
    rollTo_ = shot.values.count("roll") && shot.values.at("roll").size() > 1 ? shot.values.at("roll")[1] : rollFrom_;
    lookAtPoint_ = shot.has("look");
    if (!shot.vector("look", zero, v, error)) return false;
    look_ = toVec3(v);
    lead_ = shot.number("lead", 0);
    const std::string& kind = shot.kind;
    if (kind == "orbit" || kind == "arc") {
        if (!shot.vector("center", zero, v, error)) return false;
        center_ = toVec3(v);
        radius_ = shot.number("radius", 0);
        height_ = shot.number("height", 0);
        climb_ = shot.number("climb", 0);
        startAngle_ = shot.number("from", 0);
        sweep_ = shot.number("sweep", 0);
        if (radius_ <= 0 || sweep_ == 0) {
            *error = "an orbit needs a positive \"radius\" and a \"sweep\"";
            return false;
        }
        if (kind == "orbit" && !lookAtPoint_) {
            // An orbit without "look" aims above its centre: a height of 10 aims 3 up. An arc
            // without "look" is left to face along its path.
            look_ = center_ + Vec3{0, static_cast<float>(height_ * 0.3), 0};
            lookAtPoint_ = true;
        }
    } else if (kind == "flyby" || kind == "dolly" || kind == "line") {
        if (!shot.has("from") || !shot.has("to")) {
            *error = "a straight shot needs \"from\" and \"to\"";
            return false;
        }
        if (!shot.vector("from", zero, v, error)) return false;
        from_ = toVec3(v);
        if (!shot.vector("to", zero, v, error)) return false;
        to_ = toVec3(v);
        if (kind == "flyby" && !lookAtPoint_) {
            *error = "a fly-by needs the point it looks at (\"look\")";
            return false;
        }
    } else if (kind == "follow") {
        // followed_ keeps the address of an element of ships, so that vector must not reallocate
        // or be destroyed while at() is in use. If two ships share the name, the last one wins.
        for (const ShotPath& ship : ships)
            if (ship.shot_.subject == shot.word) followed_ = &ship;
        if (followed_ == nullptr) {
            *error = "follow names no ship of this scene: \"" + shot.word + "\"";
            return false;
        }
        if (!shot.vector("offset", zero, v, error)) return false;
        offset_ = toVec3(v);
    } else {
        *error = "unknown shot \"" + kind + "\" (orbit, arc, flyby, dolly, line, follow)";
        return false;
    }
    return true;
}

double ShotPath::progress(double seconds) const {
    double u = seconds / seconds_;
    if (u < 0) u = 0;
    if (u > 1) u = 1;
    // The eased curve starts and ends at rest: the first quarter of the time covers only 0.156 of
    // the path.
    return ease_ ? u * u * (3 - 2 * u) : u;
}

Vec3 ShotPath::place(double u) const {
    if (shot_.kind == "orbit" || shot_.kind == "arc") {
        // Angle 0 lies on +z and 90 on +x.
        double a = (startAngle_ + sweep_ * u) * kPi / 180.0;
        return center_ + Vec3{static_cast<float>(radius_ * std::sin(a)), static_cast<float>(height_ + climb_ * u),
                              static_cast<float>(radius_ * std::cos(a))};
    }
    return from_ + (to_ - from_) * static_cast<float>(u);
}

Pose ShotPath::at(double seconds) const {
    Pose pose;
    Vec3 target;
    if (followed_ != nullptr) {
        Pose ship = followed_->at(seconds);
        Vec3 side = vantor::cross(ship.forward, ship.up);
        pose.position = ship.position + ship.forward * offset_.x + ship.up * offset_.y + side * offset_.z;
        target = ship.position + ship.forward * static_cast<float>(lead_);
    } else {
        double u = progress(seconds);
        pose.position = place(u);
        if (lookAtPoint_) {
            target = look_;
        } else {
            // Along the path: a point a little further on.
            double du = 0.002;
            // Steps in progress, not time, since an eased shot stands still at its ends and would
            // give no direction there. Past 1 the point behind is mirrored instead, so u = 0.999
            // uses place(0.997).
            Vec3 ahead = u + du <= 1 ? place(u + du) : pose.position * 2.0f - place(u - du);
            target = pose.position + vantor::normalized(ahead - pose.position);
        }
    }
    pose.forward = vantor::normalized(target - pose.position);
    pose.up = perpendicularUp(pose.forward, up_);
    // Roll follows plain time even when the path is eased. Turning about forward keeps up
    // perpendicular to it.
    double roll = rollFrom_ + (rollTo_ - rollFrom_) * (seconds / seconds_);
    if (roll != 0) pose.up = rotated(pose.up, pose.forward, roll);
    return pose;
}

}  // namespace scenegen
