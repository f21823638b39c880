// Parts that ships and stations share (blades, rods, nacelles, turrets, dishes) and the texture
// layout that every ship and station hull texture follows (see README.md):
//
//   v 1.0 +-------------------------------------------+
//         |  HULL: lofted hulls, habitat rings/modules |  u: tail -> nose (along the part)
//         |  v: keel -> starboard -> spine -> port     |
//   v 0.5 +---------------------+---------------------+
//         |  PLATING: wings,     |  ENGINE: nacelles,  |
//         |  fins, solar panels  |  tanks, spokes      |
//   v 0.25+----------+----------+----------+----------+
//         |  DETAIL: boxes,     |  GLASS:  |  GLOW:   |
//         |  turrets, antennae  |  canopy  |  nozzles |
//   v 0.0 +----------+----------+----------+----------+
//        u 0        0.25       0.5        0.75       1
#pragma once

#include "Geometry.h"
#include "MeshBuilder.h"
#include "Shapes.h"

namespace meshgen {

namespace atlas {
constexpr UvRect kHull{0, 0.5, 1, 1};
constexpr UvRect kPlating{0, 0.25, 0.5, 0.5};
constexpr UvRect kEngine{0.5, 0.25, 1, 0.5};
constexpr UvRect kDetail{0, 0, 0.5, 0.25};
constexpr UvRect kGlass{0.5, 0, 0.75, 0.25};
constexpr UvRect kGlow{0.75, 0, 1, 0.25};
}  // namespace atlas

// The part moved by the frame (winding kept front side out when the frame mirrors).
Part placed(const Part& part, const Frame& frame);

// A tapered, swept airfoil slab from root to tip: the chord lies along `chordAxis`, the thickness
// along `thicknessAxis`; chords are absolute, thickness is a fraction of the chord.
Part blade(V3 root, V3 tip, V3 chordAxis, V3 thicknessAxis, double rootChord, double tipChord, double thickness,
           UvRect skin, int sections = 4, int points = 16);

// A cylinder of the given radius between two points (antennae, barrels, struts, spokes).
Part rod(V3 from, V3 to, double radius, int points, UvRect skin, Caps caps = Caps::Both);

// An engine nacelle along X from x0 (nozzle) to x1 (intake): a rounded body, a flared nozzle ring and
// the glowing nozzle disc at the back.
Part nacelle(double x0, double x1, double radius, int points = 18);

// A gun turret standing on the XY plane, barrels along +X: a drum, a domed cap and two barrels.
Part turret(double radius, double barrelLength);

// A parabolic dish opening along +X with its feed horn.
Part dish(double radius, double depth);

// A half-ellipsoid bubble on the XY plane (canopies, domes, sensor blisters).
Part bubble(double halfLength, double halfWidth, double height, UvRect skin, int points = 14);

}  // namespace meshgen
