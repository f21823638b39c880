// The stations and the relay satellite. Stations turn about their model Z axis; rings lie in the XY
// plane. One model unit is one world unit at "scale 1"; README.md lists their sizes.
#include <cmath>

#include "MeshCatalogue.h"
#include "ModelParts.h"

namespace meshgen {

namespace {

V3 polar(double radius, double degrees, double z) {
    double a = degrees * kPi / 180;
    return {radius * std::cos(a), radius * std::sin(a), z};
}

// A vertical cylinder (along Z) from z0 to z1.
Part column(double z0, double z1, double r0, double r1, int points, UvRect skin, Caps caps = Caps::Both) {
    return placed(cylinderX(z0, z1, r0, r1, points, skin, caps, atlas::kDetail), Frame::along({0, 0, 0}, {0, 0, 1}));
}

// A solar wing: a mast from `root` outwards along `dir` with `panels` cell panels on both sides.
void solarWing(MeshBuilder& out, V3 root, V3 dir, int panels, double panelLength, double panelWidth) {
    V3 d = normalized(dir);
    V3 side = normalized(cross({0, 0, 1}, d));
    if (length(side) == 0) side = {0, 1, 0};
    double span = panels * (panelLength + 0.15 * panelLength);
    out.add(rod(root, root + d * span, 0.04 * panelWidth + 0.1, 6, atlas::kDetail));
    for (int k = 0; k < panels; ++k) {
        V3 c = root + d * ((k + 0.5) * panelLength * 1.15);
        for (int s = -1; s <= 1; s += 2) {
            V3 centre = c + side * (s * panelWidth * 0.55);
            Frame f{centre, d, side, cross(d, side)};
            out.add(box({0, 0, 0}, {panelLength * 0.5, panelWidth * 0.5, 0.02 * panelWidth + 0.05}, atlas::kPlating), f, 40);
        }
    }
}

// A docking arm along `dir` ending in a collar with guide lights.
void dockingArm(MeshBuilder& out, V3 root, V3 dir, double length, double radius) {
    V3 d = normalized(dir);
    out.add(rod(root, root + d * length, radius, 12, atlas::kEngine));
    V3 end = root + d * length;
    out.add(rod(end, end + d * radius * 0.8, radius * 1.7, 16, atlas::kDetail));
    V3 side = normalized(cross({0, 0, 1}, d));
    if (length == 0 || std::isnan(side.x)) side = {0, 1, 0};
    for (int s = -1; s <= 1; s += 2)
        out.add(box({0, 0, 0}, {radius * 0.3, radius * 0.3, radius * 0.3}, atlas::kGlow),
                Frame::at(end + side * (s * radius * 2.0) + d * radius * 0.4));
}

}  // namespace

// "st1": a ring station, 138 across: a hub with a docking spire, one habitat ring on four spokes,
// habitation pods on the ring and two solar wings.
Mesh makeRingStation() {
    MeshBuilder out;
    out.add(column(-14, 14, 12, 12, 28, atlas::kHull), Frame(), 35);
    out.add(column(14, 22, 12, 5, 24, atlas::kDetail), Frame(), 35);
    out.add(column(-22, -14, 5, 12, 24, atlas::kDetail), Frame(), 35);
    out.add(column(22, 40, 2.5, 2.5, 12, atlas::kEngine));
    out.add(column(-40, -22, 2.5, 2.5, 12, atlas::kEngine));
    out.add(torusZ(62, superellipse(16, 7, 5, 3), 64, atlas::kHull, 8), Frame(), 35);
    for (int k = 0; k < 4; ++k) {
        out.add(rod(polar(11, 45 + 90 * k, 0), polar(56, 45 + 90 * k, 0), 2.2, 12, atlas::kEngine));
        out.add(rod(polar(11, 45 + 90 * k, 6), polar(56, 45 + 90 * k, 4), 0.6, 6, atlas::kDetail));
    }
    for (int k = 0; k < 8; ++k) {
        Frame f = Frame::yawed(polar(62, 22.5 + 45 * k, 5.5), 22.5 + 45 * k + 90);
        out.add(bubble(6, 3.5, 3.0, atlas::kGlass), f, 60);
    }
    for (int s = -1; s <= 1; s += 2) dockingArm(out, {0, 0, s * 40.0}, {0, 0, double(s)}, 6, 3);
    solarWing(out, polar(12, 0, 0), {1, 0, 0}, 4, 9, 10);
    solarWing(out, polar(12, 180, 0), {-1, 0, 0}, 4, 9, 10);
    out.add(dish(6, 2), Frame::along({0, 0, 30}, {1, 0, 0.6}));
    return out.mesh();
}

// "st2": the great wheel, 324 across and the largest mesh: a spindle with docking arms at both ends,
// two counter-placed habitat rings on six spokes each, habitation modules, a central sphere,
// solar farms on four masts and radiator fins.
Mesh makeWheelStation() {
    MeshBuilder out;
    out.add(column(-70, 70, 9, 9, 28, atlas::kHull), Frame(), 35);
    Geodesic core = geodesicSphere(2);
    {
        Part sphere;
        for (auto t : core.triangles) {
            std::array<V3, 3> d{core.points[t[0]], core.points[t[1]], core.points[t[2]]};
            auto uv = equirectangular(d);
            uint32_t a = sphere.corner(d[0] * 28, atlas::kHull.at(uv[0].u, uv[0].v));
            uint32_t b = sphere.corner(d[1] * 28, atlas::kHull.at(uv[1].u, uv[1].v));
            uint32_t c = sphere.corner(d[2] * 28, atlas::kHull.at(uv[2].u, uv[2].v));
            sphere.triangle(a, b, c);
        }
        out.add(sphere, Frame(), 50);
    }
    for (int ring = 0; ring < 2; ++ring) {
        double z = ring ? 30 : -30, offset = ring ? 30 : 0;
        out.add(torusZ(150, superellipse(14, 12, 9, 3), 64, atlas::kHull, 12), Frame::at({0, 0, z}), 35);
        out.add(torusZ(150, superellipse(6, 3, 3, 2), 48, atlas::kHull, 12), Frame::at({0, 0, z + 10}), 35);
        for (int k = 0; k < 6; ++k) {
            double a = offset + 60 * k;
            out.add(rod(polar(8, a, z), polar(140, a, z), 3.5, 12, atlas::kEngine));
            out.add(rod(polar(8, a, z + 5), polar(140, a, z + 3), 0.9, 6, atlas::kDetail));
            out.add(rod(polar(60, a, z - 3), polar(60, a + 20, z - 3), 0.7, 6, atlas::kDetail));
            // Habitation modules between the spokes.
            for (int m = 0; m < 3; ++m) {
                double am = a + 15 + 15 * m;
                Frame f = Frame::yawed(polar(150, am, z), am + 90);
                Part module = cylinderX(-9, 9, 5, 5, 12, atlas::kHull, Caps::Both, atlas::kDetail);
                out.add(module, f.then(Frame::at({0, 0, 10})), 35);
                out.add(box({0, 0, 0}, {2, 2, 2}, atlas::kDetail), f.then(Frame::at({0, 0, 14.5})));
            }
        }
    }
    for (int s = -1; s <= 1; s += 2) {
        out.add(column(s * 70.0, s * 80.0, 9, 14, 24, atlas::kDetail), Frame(), 35);
        for (int k = 0; k < 4; ++k) dockingArm(out, polar(12, 90 * k, s * 76.0), polar(1, 90 * k, 0), 22, 3.5);
        dockingArm(out, {0, 0, s * 80.0}, {0, 0, double(s)}, 12, 4);
    }
    for (int k = 0; k < 4; ++k) {
        V3 root = polar(8, 45 + 90 * k, 0);
        solarWing(out, root, polar(1, 45 + 90 * k, 0), 5, 14, 16);
    }
    for (int k = 0; k < 8; ++k) {
        Frame f{{0, 0, -50.0 + 14 * (k / 2)}, {0, 0, 1}, polar(1, 90.0 * (k % 2), 0), cross({0, 0, 1}, polar(1, 90.0 * (k % 2), 0))};
        out.add(box({0, 0, 16}, {5, 0.5, 7}, atlas::kPlating), f);
    }
    for (int k = 0; k < 3; ++k) out.add(dish(10, 3.5), Frame::along(polar(20, 120 * k, 60), polar(1, 120 * k, 0.7)));
    return out.mesh();
}

// "st3": a mining outpost, 88 by 138: four pressurised modules in a cross around a core, fuel
// tanks, a drilling tower, a landing pad, a comms mast and solar wings.
Mesh makeOutpost() {
    MeshBuilder out;
    out.add(column(-10, 10, 10, 10, 24, atlas::kHull), Frame(), 35);
    out.add(placed(bubble(10, 10, 6, atlas::kGlass, 24), Frame::at({0, 0, 10})), Frame(), 60);
    for (int k = 0; k < 4; ++k) {
        Frame f = Frame::yawed({0, 0, 0}, 90.0 * k);
        out.add(cylinderX(6, 38, 5.5, 5.5, 20, atlas::kHull, Caps::End, atlas::kDetail), f, 35);
        out.add(rod({38, 0, 0}, {44, 0, 0}, 7.0, 20, atlas::kDetail), f);
        for (int m = 0; m < 3; ++m)
            out.add(box({16.0 + 8 * m, 0, 5.8}, {2.5, 2.0, 0.6}, atlas::kDetail), f);
    }
    for (int k = 0; k < 4; ++k) {
        V3 c = polar(26, 45 + 90 * k, -8);
        Part tank = cylinderX(-6, 6, 3.6, 3.6, 16, atlas::kEngine, Caps::Both, atlas::kDetail);
        out.add(tank, Frame::yawed(c, 45 + 90 * k + 90), 35);
        out.add(rod(c, polar(8, 45 + 90 * k, -4), 0.8, 6, atlas::kDetail));
    }
    // Drilling tower under the core, landing pad on its side, comms mast on top.
    out.add(column(-45, -10, 2, 3, 10, atlas::kEngine));
    for (int k = 0; k < 3; ++k) out.add(rod(polar(8, 120 * k, -10), polar(2.5, 120 * k, -40), 0.5, 6, atlas::kDetail));
    out.add(column(-2, 0, 14, 14, 24, atlas::kDetail), Frame::at({0, 52, 0}), 35);
    out.add(rod({0, 44, 0}, {0, 38, 0}, 3, 10, atlas::kEngine));
    out.add(column(16, 42, 0.7, 0.4, 6, atlas::kDetail));
    out.add(dish(5, 1.8), Frame::along({0, 0, 30}, {1, 0.5, 0.4}));
    solarWing(out, {0, -44, 0}, {0, -1, 0}, 3, 8, 9);
    return out.mesh();
}

// "relay": a communications relay satellite, 32 across: an instrument bus, two solar wings, a large
// dish and a mast of antennae.
Mesh makeRelaySatellite() {
    MeshBuilder out;
    out.add(box({0, 0, 0}, {2.2, 2.0, 2.0}, atlas::kHull));
    out.add(placed(cylinderX(2.2, 3.4, 1.4, 1.0, 16, atlas::kDetail, Caps::End, atlas::kDetail), Frame()));
    out.add(dish(4.5, 1.4), Frame::at({3.4, 0, 0}));
    solarWing(out, {0, 2.0, 0}, {0, 1, 0}, 3, 4, 3.2);
    solarWing(out, {0, -2.0, 0}, {0, -1, 0}, 3, 4, 3.2);
    out.add(rod({0, 0, 2.0}, {0, 0, 7.0}, 0.08, 6, atlas::kDetail));
    out.add(rod({-1, 0.8, 2.0}, {-1.4, 1.0, 5.0}, 0.05, 6, atlas::kDetail));
    out.add(placed(nacelle(-3.4, -2.2, 0.6, 12), Frame()));
    return out.mesh();
}

// "gate": a jump gate, 130 across, that ships fly through along model X: a segmented ring with
// eight emitter pylons pointing inwards, a glowing inner rim, and a control pod with its dish.
Mesh makeGate() {
    MeshBuilder out;
    // The ring lies in the YZ plane: torus Z becomes model X.
    const Frame ringPlane{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
    out.add(torusZ(48, superellipse(14, 7, 6, 3.5), 64, atlas::kHull, 8), ringPlane, 35);
    out.add(torusZ(40.6, superellipse(8, 0.8, 2.2, 2), 64, atlas::kGlow, 1), ringPlane, 50);
    for (int k = 0; k < 8; ++k) {
        double a = 22.5 + 45 * k;
        V3 dir = ringPlane.direction(polar(1, a, 0));
        out.add(rod(dir * 54, dir * 60, 3.2, 12, atlas::kEngine));
        out.add(box({0, 0, 0}, {3.5, 2.5, 2.5}, atlas::kDetail), Frame::along(dir * 61, dir, {1, 0, 0}));
        out.add(rod(dir * 41, dir * 34, 1.6, 8, atlas::kDetail));
        out.add(box({0, 0, 0}, {1.0, 1.8, 1.8}, atlas::kGlow), Frame::along(dir * 33.4, dir, {1, 0, 0}));
        // Cross braces between the segments, in front of and behind the ring.
        V3 next = ringPlane.direction(polar(1, a + 45, 0));
        for (int side = -1; side <= 1; side += 2)
            out.add(rod(dir * 48 + V3{side * 7.0, 0, 0}, next * 48 + V3{side * 7.0, 0, 0}, 0.7, 6, atlas::kDetail));
    }
    // Control pod outside the top of the ring.
    out.add(cylinderX(-8, 8, 5, 5, 16, atlas::kHull, Caps::Both, atlas::kDetail), Frame::at({0, 0, 64}), 35);
    out.add(bubble(3, 3, 2, atlas::kGlass), Frame::at({4, 0, 68.6}), 60);
    out.add(rod({0, 0, 53}, {0, 0, 59.5}, 2, 10, atlas::kEngine));
    out.add(dish(4, 1.5), Frame::along({-8, 0, 66}, {-1, 0, 0.5}));
    return out.mesh();
}

}  // namespace meshgen
