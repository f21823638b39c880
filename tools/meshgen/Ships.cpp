// The ships. Model +X is forward and +Z up; the hulls are symmetric about the XZ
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

// "inter": a single-seat interceptor, 9.1 long with an 11 span; twin wing-tip engines whose nozzles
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
    out.add(bubble(1.4, 0.44, 0.42, atlas::kGlass), Frame::at({2.2, 0, 0.6}), 60);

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

// "bomber": a heavy two-seat strike craft, 13.6 long, 11.3 span: a broad lifting body, forward-swept
// wings, twin engines inboard (nozzles at (-6.4, +-1.7, 0)) and a dorsal turret.
Mesh makeBomber() {
    MeshBuilder out;
    Profile hull;
    hull.x0 = -6.0;
    hull.x1 = 7.2;
    hull.exponent = 3.2;
    hull.halfWidth = [](double t) { return 2.3 * (0.75 + 0.25 * std::sin(kPi * t)) * roundedNose(t, 0.62); };
    hull.halfHeight = [](double t) { return 0.95 * (0.8 + 0.2 * std::sin(kPi * t)) * roundedNose(t, 0.7); };
    hull.centreZ = [](double t) { return 0.15 * t; };
    out.add(loft(ringsAlongX(hull, 30, 26), atlas::kHull, Caps::Start, atlas::kDetail));
    out.add(bubble(1.6, 0.7, 0.55, atlas::kGlass), Frame::at({3.6, 0, 0.95}), 60);
    addMirrored(out, blade({-2.8, 2.0, 0.0}, {-1.2, 5.5, 0.2}, {1, 0, 0}, {0, 0, 1}, 3.6, 1.6, 0.11, atlas::kPlating));
    addMirrored(out, blade({-4.6, 1.6, 0.6}, {-5.6, 2.4, 2.4}, {1, 0, 0}, normalized(V3{0, 1, -0.3}), 2.0, 1.0, 0.1,
                           atlas::kPlating));
    addMirrored(out, placed(nacelle(-6.4, -1.0, 0.85), Frame::at({0, 1.7, 0.0})));
    // Wing-tip missile rails.
    addMirrored(out, rod({-2.2, 5.5, 0.1}, {0.6, 5.5, 0.1}, 0.16, 10, atlas::kDetail));
    addMirrored(out, box({-0.8, 5.5, -0.05}, {0.9, 0.06, 0.12}, atlas::kDetail));
    // Dorsal turret behind the cockpit, chin sensor, belly bay doors and a whip antenna.
    out.add(turret(0.55, 1.2), Frame::at({0.6, 0, 0.95}));
    out.add(bubble(0.7, 0.45, 0.3, atlas::kGlass), Frame::yawed({5.2, 0, -0.75}, 0).then(Frame{{0, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}}), 60);
    for (int k = 0; k < 2; ++k) out.add(box({-1.2 + 2.0 * k, 0, -0.92}, {0.8, 0.7, 0.06}, atlas::kDetail));
    out.add(rod({-3.2, 0, 0.9}, {-3.8, 0, 2.0}, 0.03, 6, atlas::kDetail));
    return out.mesh();
}

// "shuttle": a small passenger shuttle, 8.9 long, 5.6 span: a boxy rounded cabin with a wide
// windscreen, stub delta wings and two engines under the tail (nozzles at (-4.4, +-0.9, -0.4)).
Mesh makeShuttle() {
    MeshBuilder out;
    Profile hull;
    hull.x0 = -3.9;
    hull.x1 = 4.5;
    hull.exponent = 4.5;
    hull.halfWidth = [](double t) { return 1.15 * (0.8 + 0.2 * smoothstep(0, 0.2, t)) * roundedNose(t, 0.72); };
    hull.halfHeight = [](double t) { return 1.0 * (0.75 + 0.25 * smoothstep(0, 0.25, t)) * roundedNose(t, 0.78); };
    hull.centreZ = [](double t) { return 0.25 * smoothstep(0.6, 1.0, t) - 0.1 * (1 - smoothstep(0, 0.3, t)); };
    out.add(loft(ringsAlongX(hull, 24, 24), atlas::kHull, Caps::Start, atlas::kDetail), Frame(), 35);
    // Wide windscreen wrapped over the nose, and cabin windows strips along the sides.
    out.add(bubble(0.75, 0.95, 0.42, atlas::kGlass), Frame::at({3.0, 0, 0.85}), 60);
    addMirrored(out, box({0.2, 1.16, 0.25}, {1.8, 0.02, 0.16}, atlas::kGlass));
    addMirrored(out, blade({-1.6, 1.0, -0.55}, {-2.6, 2.8, -0.45}, {1, 0, 0}, {0, 0, 1}, 2.8, 0.9, 0.1, atlas::kPlating));
    out.add(blade({-2.6, 0, 0.7}, {-3.6, 0, 2.1}, {1, 0, 0}, {0, 1, 0}, 2.0, 0.9, 0.1, atlas::kPlating));
    addMirrored(out, placed(nacelle(-4.4, -1.6, 0.42, 14), Frame::at({0, 0.9, -0.4})));
    // Docking collar on the roof, landing skids, a nav antenna.
    out.add(placed(cylinderX(0, 0.25, 0.5, 0.45, 16, atlas::kDetail, Caps::End, atlas::kDetail),
                   Frame::along({0.3, 0, 0.82}, {0, 0, 1})));
    addMirrored(out, box({0.4, 0.7, -1.02}, {1.3, 0.08, 0.06}, atlas::kDetail));
    out.add(rod({-1.0, 0, 0.9}, {-1.2, 0, 1.5}, 0.025, 6, atlas::kDetail));
    return out.mesh();
}

// "corvette": a patrol corvette, 44 long: a slender armoured hull, a stepped bridge tower, two engine
// pods on pylons (nozzles at (-22, +-7.5, -1)) plus a main drive (nozzle at (-19.6, 0, 0.4)), three
// turrets, radiator fins and a sensor mast.
Mesh makeCorvette() {
    MeshBuilder out;
    Profile hull;
    hull.x0 = -19.0;
    hull.x1 = 22.0;
    hull.exponent = 3.5;
    hull.halfWidth = [](double t) { return 3.4 * (0.7 + 0.3 * smoothstep(0, 0.35, t)) * roundedNose(t, 0.55); };
    hull.halfHeight = [](double t) { return 2.4 * (0.75 + 0.25 * smoothstep(0, 0.3, t)) * roundedNose(t, 0.5); };
    hull.centreZ = [](double t) { return 0.4 * (1 - t); };
    out.add(loft(ringsAlongX(hull, 32, 28), atlas::kHull, Caps::Start, atlas::kGlow), Frame(), 35);
    // Bridge: two stacked decks with a glazed front.
    Profile deck;
    deck.x0 = -8;
    deck.x1 = 4;
    deck.exponent = 4;
    deck.halfWidth = [](double t) { return 1.9 * roundedNose(t, 0.7); };
    deck.halfHeight = [](double) { return 1.2; };
    out.add(loft(ringsAlongX(deck, 10, 20), atlas::kHull, Caps::Both, atlas::kDetail), Frame::at({0, 0, 2.4}), 35);
    out.add(bubble(1.4, 1.3, 0.7, atlas::kGlass), Frame::at({2.2, 0, 3.1}), 60);
    out.add(box({-3.5, 0, 4.0}, {2.2, 1.3, 0.5}, atlas::kDetail));
    // Sensor mast with a dish and whip antennae.
    out.add(rod({-4.0, 0, 4.4}, {-4.6, 0, 8.5}, 0.18, 8, atlas::kDetail));
    out.add(dish(1.1, 0.45), Frame::along({-4.2, 0, 6.0}, {1, 0, 0.35}));
    for (int k = 0; k < 3; ++k)
        addMirrored(out, rod({-5.0 - k * 0.8, 0.8, 4.4}, {-5.3 - k * 0.8, 0.9 + 0.3 * k, 6.5 + k * 0.4}, 0.05, 6,
                             atlas::kDetail));
    // Engine pods on swept pylons.
    addMirrored(out, blade({-14, 2.8, -0.6}, {-16, 7.0, -1.0}, {1, 0, 0}, {0, 0, 1}, 6.0, 4.0, 0.12, atlas::kPlating));
    addMirrored(out, placed(nacelle(-22, -8, 1.6, 20), Frame::at({0, 7.5, -1.0})));
    out.add(placed(nacelle(-19.6, -15, 2.0, 20), Frame::at({0, 0, 0.4})));
    // Radiator fins above the pods.
    for (int k = 0; k < 3; ++k)
        addMirrored(out, box({-13.0 + 2.2 * k, 3.4, 1.6}, {0.7, 0.06, 1.6}, atlas::kPlating));
    // Turrets: one forward, one aft on the spine, one under the chin.
    out.add(turret(1.1, 3.0), Frame::at({9.5, 0, 1.9}));
    out.add(turret(1.0, 2.6), Frame::at({-11.0, 0, 2.1}));
    out.add(turret(0.9, 2.4), Frame{{11.0, 0, -1.9}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}});
    // Hull panels and side sponsons.
    for (int k = 0; k < 4; ++k) addMirrored(out, box({-6.0 + 4.5 * k, 3.0, -0.4}, {1.6, 0.35, 0.7}, atlas::kDetail));
    for (int k = 0; k < 5; ++k) out.add(box({-15 + 3.0 * k, 0, -2.25}, {1.1, 1.6, 0.12}, atlas::kDetail));
    return out.mesh();
}

// "cargo": a bulk hauler, 70 long: a crew cab at the front, an open truss spine carrying nine
// containers, and a drive block with three engines (nozzles at (-36, 0, 4) and (-36, +-4.5, -2.5)).
Mesh makeCargoHauler() {
    MeshBuilder out;
    // Cab.
    Profile cab;
    cab.x0 = 20;
    cab.x1 = 34;
    cab.exponent = 3;
    cab.halfWidth = [](double t) { return 5.0 * (0.8 + 0.2 * std::sin(kPi * t)) * roundedNose(t, 0.55); };
    cab.halfHeight = [](double t) { return 4.2 * (0.8 + 0.2 * std::sin(kPi * t)) * roundedNose(t, 0.6); };
    out.add(loft(ringsAlongX(cab, 16, 24), atlas::kHull, Caps::Start, atlas::kDetail), Frame::at({0, 0, 1.0}), 35);
    out.add(bubble(2.6, 3.2, 1.4, atlas::kGlass), Frame::at({29.5, 0, 4.4}), 60);
    // Spine: four longerons with cross braces.
    for (int cy = -1; cy <= 1; cy += 2)
        for (int cz = -1; cz <= 1; cz += 2)
            out.add(rod({-28, cy * 1.6, cz * 1.6}, {21, cy * 1.6, cz * 1.6}, 0.35, 8, atlas::kEngine));
    for (int k = 0; k <= 12; ++k) {
        double x = -27 + 4.0 * k;
        out.add(box({x, 0, 0}, {0.3, 1.9, 1.9}, atlas::kDetail));
        out.add(rod({x, -1.6, -1.6}, {x + 4.0, 1.6, 1.6}, 0.15, 6, atlas::kEngine));
    }
    // Containers, three on each side, with clamps.
    for (int k = 0; k < 3; ++k) {
        double x = -17 + 13.0 * k;
        addMirrored(out, box({x, 4.6, 0}, {5.8, 2.6, 2.6}, atlas::kHull));
        addMirrored(out, box({x, 1.9, 0}, {1.0, 0.25, 1.2}, atlas::kDetail));
        out.add(box({x, 0, 4.2}, {5.8, 2.2, 2.2}, atlas::kHull));
    }
    // Drive block with three engines and radiator wings.
    out.add(box({-31, 0, 0}, {3.5, 5.0, 4.0}, atlas::kHull));
    out.add(placed(nacelle(-36, -27, 2.2, 20), Frame::at({0, 0, 4.0})));
    addMirrored(out, placed(nacelle(-36, -27, 2.2, 20), Frame::at({0, 4.5, -2.5})));
    addMirrored(out, blade({-31, 5.0, 1.0}, {-33, 12, 1.0}, {1, 0, 0}, {0, 0, 1}, 5.0, 3.0, 0.06, atlas::kPlating));
    // Beacon masts and a dish on the cab.
    addMirrored(out, rod({22, 3.0, 4.0}, {21, 3.4, 8.0}, 0.1, 6, atlas::kDetail));
    out.add(dish(1.6, 0.6), Frame::along({23, 0, 6.0}, {0.3, 0, 1}));
    return out.mesh();
}

// "fregat": a capital frigate, 190 long: an armoured wedge hull over a ventral keel, stepped
// superstructure and bridge tower, a hangar bay in the bow, side sponsons with radiators, eight
// turrets and four main engines in a square (nozzles at (-100, +-11, 12) and (-100, +-11, -8)).
Mesh makeFrigate() {
    MeshBuilder out;
    Profile hull;
    hull.x0 = -90;
    hull.x1 = 90;
    hull.exponent = 3.2;
    // A dagger: full beam over the after third, then straight flanks to a blunt bow.
    hull.halfWidth = [](double t) {
        return 24.0 * (0.8 + 0.2 * smoothstep(0, 0.15, t)) * (t < 0.35 ? 1.0 : lerp(1.0, 0.2, (t - 0.35) / 0.65));
    };
    hull.halfHeight = [](double t) {
        return 13.0 * (0.85 + 0.15 * smoothstep(0, 0.15, t)) * (t < 0.5 ? 1.0 : lerp(1.0, 0.4, (t - 0.5) / 0.5));
    };
    hull.centreZ = [](double t) { return 2.0 * smoothstep(0.5, 1.0, t); };
    out.add(loft(ringsAlongX(hull, 36, 32), atlas::kHull, Caps::Both, atlas::kDetail), Frame(), 30);
    // Ventral keel.
    Profile keel;
    keel.x0 = -70;
    keel.x1 = 60;
    keel.exponent = 2.5;
    keel.halfWidth = [](double t) { return 8.0 * roundedNose(t, 0.6) * (0.6 + 0.4 * smoothstep(0, 0.2, t)); };
    keel.halfHeight = [](double t) { return 7.0 * roundedNose(t, 0.6) * (0.6 + 0.4 * smoothstep(0, 0.2, t)); };
    out.add(loft(ringsAlongX(keel, 16, 20), atlas::kHull, Caps::Start, atlas::kDetail), Frame::at({0, 0, -11}), 30);
    // Superstructure: three stepped decks and the bridge tower with its glazed front.
    const double decks[3][4] = {{-70, 30, 15, 12.5}, {-60, 5, 11, 16.5}, {-48, -20, 7, 20.5}};
    for (const auto& d : decks) {
        Profile deck;
        deck.x0 = d[0];
        deck.x1 = d[1];
        deck.exponent = 5;
        double w = d[2];
        deck.halfWidth = [w](double t) { return w * roundedNose(t, 0.75); };
        deck.halfHeight = [](double) { return 2.6; };
        out.add(loft(ringsAlongX(deck, 10, 20), atlas::kHull, Caps::Both, atlas::kDetail), Frame::at({0, 0, d[3]}), 35);
    }
    out.add(box({-40, 0, 26.5}, {7, 5, 3.5}, atlas::kHull));
    out.add(bubble(3.0, 4.6, 1.8, atlas::kGlass), Frame::at({-33.6, 0, 27.2}), 60);
    // Masts, whip antennae and the long-range dish.
    out.add(rod({-44, 0, 30}, {-46, 0, 46}, 0.6, 8, atlas::kDetail));
    out.add(dish(5.0, 1.8), Frame::along({-44.5, 0, 36}, {1, 0, 0.4}));
    for (int k = 0; k < 4; ++k)
        addMirrored(out, rod({-50.0 - 3 * k, 4.0, 29}, {-51.0 - 3 * k, 4.5 + k, 36.0 + 2 * k}, 0.2, 6, atlas::kDetail));
    // Bow hangar: a recessed bay door and guide lights.
    out.add(box({62, 0, -2}, {10, 6.5, 4}, atlas::kDetail));
    addMirrored(out, box({70, 6.8, -2}, {2, 0.3, 3.6}, atlas::kGlow));
    // Side sponsons with radiator fins.
    addMirrored(out, placed(loft(ringsAlongX([] {
                                Profile p;
                                p.x0 = -60;
                                p.x1 = 20;
                                p.exponent = 3;
                                p.halfWidth = [](double t) { return 5.0 * roundedNose(t, 0.7) * (0.7 + 0.3 * smoothstep(0, 0.2, t)); };
                                p.halfHeight = [](double t) { return 4.5 * roundedNose(t, 0.7) * (0.7 + 0.3 * smoothstep(0, 0.2, t)); };
                                return p;
                            }(), 12, 18), atlas::kEngine, Caps::Start, atlas::kDetail),
                            Frame::at({0, 24, -2})));
    for (int k = 0; k < 5; ++k)
        addMirrored(out, box({-50.0 + 12 * k, 30.5, -2}, {3.5, 1.5, 0.25}, atlas::kPlating));
    // Turret batteries along the deck edges and on the spine.
    for (int k = 0; k < 3; ++k) addMirrored(out, placed(turret(3.0, 8.0), Frame::at({40.0 - 22 * k, 14.0, 10.8 - 1.5 * k})));
    out.add(turret(3.6, 10.0), Frame::at({50, 0, 10.0}));
    out.add(turret(3.6, 10.0), Frame{{20, 0, -17.5}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}});
    // Hull plating blocks.
    for (int k = 0; k < 6; ++k) addMirrored(out, box({-75.0 + 20 * k, 22.5 - k * 0.8, 4}, {6, 1.2, 4}, atlas::kDetail));
    // Engine block and four main engines.
    out.add(box({-88, 0, 2}, {6, 22, 14}, atlas::kHull));
    for (int row = 0; row < 2; ++row)
        addMirrored(out, placed(nacelle(-100, -76, 9.0, 24), Frame::at({0, 11, row ? -8.0 : 12.0})));
    return out.mesh();
}

}  // namespace meshgen
