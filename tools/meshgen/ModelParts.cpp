/*
 * Builds the shared model pieces by sweeping contours through rings and handing them to the loft,
 * or by joining simpler pieces. Most are made in convenient local axes and then moved with a
 * frame. The results are plain parts without normals; texture coordinates are fixed here, by the
 * rectangle each piece is given.
 */
#include "ModelParts.h"

#include <cmath>

namespace meshgen {

Part placed(const Part& part, const Frame& frame) {
    Part out = part;
    for (V3& p : out.positions) p = frame.point(p);
    // A mirroring frame turns triangles inside out; swapping two corners turns them back.
    if (frame.mirrors())
        for (auto& t : out.triangles) std::swap(t[1], t[2]);
    return out;
}

// Both axes are normalized, so only their directions matter. The chord is centred on the line from
// root to tip, with the leading edge on the positive side of `chordAxis`. `sections` must be at
// least 1, as it divides.
Part blade(V3 root, V3 tip, V3 chordAxis, V3 thicknessAxis, double rootChord, double tipChord, double thickness,
           UvRect skin, int sections, int points) {
    std::vector<Ring> rings;
    for (int i = 0; i <= sections; ++i) {
        double t = double(i) / sections;
        Ring r;
        r.centre = lerp(root, tip, t);
        r.a = normalized(chordAxis);
        r.b = normalized(thicknessAxis);
        r.contour = airfoil(points, lerp(rootChord, tipChord, t), thickness);
        rings.push_back(r);
    }
    return loft(rings, skin, Caps::Both, skin);
}

Part rod(V3 from, V3 to, double radius, int points, UvRect skin, Caps caps) {
    Part local = cylinderX(0, length(to - from), radius, radius, points, skin, caps, skin);
    return placed(local, Frame::along(from, to - from));
}

Part nacelle(double x0, double x1, double radius, int points) {
    Profile p;
    p.x0 = x0;
    p.x1 = x1;
    p.exponent = 2;
    p.halfWidth = [=](double t) {
        // Here t is 0 at the nozzle and 1 at the intake. A radius of 1 starts at 0.82, reaches
        // full width past t = 0.12 and narrows to 0.8 at the front.
        double body = t < 0.12 ? lerp(0.82, 0.97, t / 0.12) : (t > 0.85 ? lerp(1.0, 0.8, (t - 0.85) / 0.15) : 1.0);
        return radius * body;
    };
    p.halfHeight = p.halfWidth;
    // The intake cap at the front, the glowing nozzle disc at the back.
    Part part = loft(ringsAlongX(p, 12, points), atlas::kEngine, Caps::End, atlas::kDetail);
    // The loft leaves this end open; the disc has the body's radius at t = 0, so it closes the
    // hole exactly.
    Ring nozzle;
    nozzle.centre = {x0, 0, 0};
    nozzle.contour = circle(points, radius * 0.82);
    part.append(cap(nozzle, {-1, 0, 0}, atlas::kGlow));
    return part;
}

Part turret(double radius, double barrelLength) {
    Part part = cylinderX(0, radius * 0.6, radius, radius * 0.9, 16, atlas::kDetail, Caps::Both, atlas::kDetail);
    // The drum was made along X; this frame stands it up along Z.
    part = placed(part, Frame::along({0, 0, 0}, {0, 0, 1}));
    part.append(placed(bubble(radius * 0.85, radius * 0.8, radius * 0.5, atlas::kDetail), Frame::at({0, 0, radius * 0.6})));
    for (int side = -1; side <= 1; side += 2) {
        V3 base{radius * 0.4, side * radius * 0.3, radius * 0.75};
        part.append(rod(base, base + V3{barrelLength, 0, 0}, radius * 0.09, 8, atlas::kDetail));
    }
    return part;
}

Part dish(double radius, double depth) {
    std::vector<Ring> rings;
    const int steps = 6;
    for (int i = 0; i <= steps; ++i) {
        double s = double(i) / steps;
        Ring r;
        r.a = {0, 1, 0};
        r.b = {0, 0, 1};
        // The depth grows with the square of the radius fraction: halfway out, the bowl has risen
        // a quarter of `depth`.
        r.centre = {depth * s * s, 0, 0};
        // The tiny minimum keeps the innermost ring from shrinking to a point, where distances
        // round the contour would all be zero.
        r.contour = circle(16, std::max(radius * s, 1e-3 * radius));
        rings.push_back(r);
    }
    // A thin shell: the open bowl and its back, so it shows from both sides with culling on.
    Part front = loft(rings, atlas::kPlating, Caps::None);
    // The loft faces away from the axis, so the swap turns this layer towards the inside of the
    // bowl.
    for (auto& t : front.triangles) std::swap(t[1], t[2]);
    Part part = front;
    // Copied before the rings shift back, since the last strip joins this edge to the moved one.
    Ring frontRim = rings.back();
    for (Ring& r : rings) r.centre.x -= 0.04 * radius;
    part.append(loft(rings, atlas::kDetail, Caps::None));
    part.append(loft({rings.back(), frontRim}, atlas::kDetail, Caps::None));
    part.append(rod({0, 0, 0}, {depth * 1.4, 0, 0}, radius * 0.05, 6, atlas::kDetail));
    return part;
}

Part bubble(double halfLength, double halfWidth, double height, UvRect skin, int points) {
    // Upper half-ellipses closed by a flat floor; the ring centres sit above the floor so that the
    // floor's faces know which way is out.
    const int sections = 8;
    std::vector<Ring> rings;
    for (int i = 0; i <= sections; ++i) {
        double t = double(i) / sections;
        // Zero at both ends, so the first and last rings shrink to points and need no caps.
        double shape = std::sqrt(std::max(0.0, 1 - (2 * t - 1) * (2 * t - 1)));
        double w = halfWidth * shape, h = height * shape;
        Ring r;
        r.centre = {lerp(-halfLength, halfLength, t), 0, 0.3 * h};
        // Covers only half a turn; the loft joins the last point to the first, and that edge forms
        // the floor. With w = 2 and h = 1, the centre is at z 0.3 and the contour runs from -0.3
        // to 0.7 around it, giving heights 0 to 1.
        for (int k = 0; k <= points / 2; ++k) {
            double a = kPi * k / (points / 2);
            r.contour.push_back({w * std::cos(a), h * std::sin(a) - 0.3 * h});
        }
        rings.push_back(r);
    }
    return loft(rings, skin, Caps::None);
}

}  // namespace meshgen
