// The shapes the models are built from: lofted tubes (hulls, nacelles, wings, rings), boxes and
// geodesic spheres, each with its texture coordinates laid into a rectangle of the texture.
#pragma once

#include <functional>
#include <vector>

#include "Geometry.h"
#include "MeshBuilder.h"

namespace meshgen {

// One cross-section of a loft: a closed contour in the plane spanned by a and b around centre.
struct Ring {
    V3 centre;
    V3 a{0, 1, 0}, b{0, 0, 1};
    std::vector<V2> contour;  // (along a, along b); the same number of points in every ring
};

// Contours, all starting at the bottom (-b) and running through +a first.
std::vector<V2> superellipse(int points, double halfA, double halfB, double exponent = 2);
std::vector<V2> circle(int points, double radius);
// A wing section: chord along a (leading edge at +chord/2), thickness along b.
std::vector<V2> airfoil(int points, double chord, double thickness);

enum class Caps { None, Both, Start, End };

// A tube through the rings, u along the rings (by path length) and v around the contour, laid into
// `skin`; end caps, if any, are planar projections into `cap`.
Part loft(const std::vector<Ring>& rings, UvRect skin, Caps caps = Caps::Both, UvRect cap = UvRect{});

// The flat face closing a ring, facing `outward`, projected into `rect`.
Part cap(const Ring& ring, V3 outward, UvRect rect);

// Rings along X from profiles: for x in [x0, x1], half-width, half-height, centre height and
// superellipse exponent as functions of t in [0, 1] (t = 0 at x0).
struct Profile {
    double x0 = 0, x1 = 1;
    std::function<double(double)> halfWidth, halfHeight;
    std::function<double(double)> centreZ = [](double) { return 0.0; };
    double exponent = 2.5;
};
std::vector<Ring> ringsAlongX(const Profile& profile, int sections, int points);

// A circular cylinder or cone frustum along local X from x0 to x1.
Part cylinderX(double x0, double x1, double r0, double r1, int points, UvRect skin, Caps caps = Caps::Both,
               UvRect cap = UvRect{});

// An axis-aligned box centred on `centre`; each face is a planar projection into `skin`.
Part box(V3 centre, V3 half, UvRect skin);

// Torus around local Z: ring radius `major`, tube cross-section given as a contour in (radial, z).
Part torusZ(double major, const std::vector<V2>& section, int segments, UvRect skin, double uRepeat = 1);

// Geodesic sphere: the icosahedron subdivided `levels` times, poles on ±Y, counter-clockwise outside.
struct Geodesic {
    std::vector<V3> points;  // unit length
    std::vector<std::array<uint32_t, 3>> triangles;
};
Geodesic geodesicSphere(int levels);

// Equirectangular texture coordinates for the corners of a triangle of unit directions, poles on ±Y
// (v = 1 at +Y, u = 0.5 facing +Z, growing towards +X); triangles across the seam behind are
// given u beyond 1, so the seam splits their coordinates instead of smearing the whole map.
std::array<V2, 3> equirectangular(const std::array<V3, 3>& directions);

}  // namespace meshgen
