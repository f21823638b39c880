// The ships. Model +X is forward, +Z up, +Y to starboard... and the hulls are symmetric about the XZ
// plane, so the starboard side is built once and mirrored. One model unit is one world unit at
// "scale 1"; README.md lists each ship's size and the nozzle centres the engine flames are set at.
#include <cmath>

#include "MeshCatalogue.h"
#include "ModelParts.h"

namespace meshgen {

namespace {

// Adds a starboard part and its mirror image on the port side.
void addMirrored(MeshBuilder& out, const Part& part, double crease = 40) {
    out.add(part, Frame(), crease);
    out.add(part, Frame().mirroredY(), crease);
}

// 1 inside [0, a], easing to 0 at 1 along an ellipse: the rounded nose of a hull.
double roundedNose(double t, double from) {
    if (t <= from) return 1;
    double s = (t - from) / (1 - from);
    return std::sqrt(std::max(0.0, 1 - s * s));
}

}  // namespace

// "inter": a single-seat interceptor, 9 long with a 10.9 span; twin wing-tip engines whose nozzles
// sit at (-3.5, +-4.9, -0.25).
Mesh makeFighter() {
    MeshBuilder out;
    Profile hull;
    hull.x0 = -3.2;
    hull.x1 = 5.6;
    hull.exponent = 2.6;
    hull.halfWidth = [](double t) { return 0.95 * (0.62 + 0.38 * smoothstep(0, 0.3, t)) * roundedNose(t, 0.5); };
    hull.halfHeight = [](double t) { return 0.68 * (0.7 + 0.3 * smoothstep(0, 0.35, t)) * roundedNose(t, 0.55); };
    hull.centreZ = [](double t) { return 0.1 * std::sin(kPi * t) - 0.05; };
    out.add(loft(ringsAlongX(hull, 28, 22), atlas::kHull, Caps::Start, atlas::kGlow));

    // Cockpit canopy on the spine ahead of the wings.
    out.add(bubble(1.25, 0.42, 0.5, atlas::kGlass), Frame::at({2.2, 0, 0.45}), 60);

    // Swept wings running out to the engine pods, a little dihedral.
    Part wing = blade({-0.3, 0.7, -0.25}, {-2.0, 4.5, -0.1}, {1, 0, 0}, {0, 0, 1}, 3.4, 1.5, 0.12, atlas::kPlating);
    addMirrored(out, wing);
    // Canard foreplanes.
    addMirrored(out, blade({3.2, 0.6, -0.1}, {2.6, 1.7, -0.05}, {1, 0, 0}, {0, 0, 1}, 1.1, 0.5, 0.1, atlas::kPlating));
    // Twin canted tail fins.
    addMirrored(out, blade({-2.2, 0.35, 0.3}, {-3.1, 0.95, 1.7}, {1, 0, 0}, normalized(V3{0, 1, -0.4}), 1.8, 0.8,
                           0.1, atlas::kPlating));

    // Engine pods on the wing tips.
    addMirrored(out, placed(nacelle(-3.5, 1.5, 0.6), Frame::at({0, 4.9, -0.25})));
    // Wing-tip cannons on the pods and a pair of nose guns.
    addMirrored(out, rod({1.4, 4.9, 0.35}, {3.4, 4.9, 0.35}, 0.07, 8, atlas::kDetail));
    addMirrored(out, rod({3.0, 0.55, -0.35}, {4.6, 0.55, -0.35}, 0.05, 8, atlas::kDetail));
    // Side intakes under the canopy.
    addMirrored(out, box({0.6, 0.82, -0.05}, {0.9, 0.16, 0.24}, atlas::kDetail));
    // Spine: sensor hump, antenna and a row of access panels.
    out.add(bubble(0.8, 0.3, 0.22, atlas::kDetail), Frame::at({-0.4, 0, 0.66}), 60);
    out.add(rod({-1.0, 0, 0.7}, {-1.3, 0, 1.5}, 0.025, 6, atlas::kDetail));
    for (int k = 0; k < 3; ++k) out.add(box({-1.6 - 0.45 * k, 0, 0.62 - 0.03 * k}, {0.18, 0.28, 0.05}, atlas::kDetail));
    // Belly fairing.
    out.add(box({0.2, 0, -0.62}, {1.4, 0.3, 0.12}, atlas::kDetail));
    return out.mesh();
}

}  // namespace meshgen
