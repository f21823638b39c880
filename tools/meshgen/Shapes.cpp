/*
 * Generates the basic surfaces from which larger models are put together. Contour functions give
 * closed 2D outlines, rings place them in space, and the loft joins successive rings into a skin
 * with optional end caps; cylinders and tori are thin layers over it. Boxes set out their faces
 * directly. The sphere is separate: it subdivides an icosahedron and has its own mapping, worked
 * out triangle by triangle.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace meshgen {

namespace {

// Raises the magnitude and puts the sign back, because `pow` gives NaN for a negative base with a
// fractional exponent.
double signedPower(double x, double p) { return (x < 0 ? -1 : 1) * std::pow(std::fabs(x), p); }

V3 ringPoint(const Ring& r, V2 c) { return r.centre + r.a * c.u + r.b * c.v; }

// Fraction of the way round the contour at each point, by length, with 1 for the closing point.
std::vector<double> perimeterFractions(const std::vector<V2>& contour) {
    // One entry more than there are points. A unit square gives 0, 0.25, 0.5, 0.75, 1; a contour
    // of zero length gives all zeros.
    std::vector<double> f(contour.size() + 1, 0);
    for (size_t i = 1; i <= contour.size(); ++i) {
        V2 p = contour[i - 1], q = contour[i % contour.size()];
        f[i] = f[i - 1] + std::hypot(q.u - p.u, q.v - p.v);
    }
    double total = f.back();
    for (double& x : f) x = total > 0 ? x / total : 0;
    return f;
}

// Lays a fan of triangles from the ring's centre to its rim, so the whole rim must be visible from
// that centre. The outline is scaled to fill the rectangle in both directions. The corners are new
// ones, which lets the cap use another part of the texture than the skin.
void addCap(Part& part, const Ring& ring, V3 outward, UvRect cap) {
    double extentA = 0, extentB = 0;
    for (V2 c : ring.contour) {
        extentA = std::max(extentA, std::fabs(c.u));
        extentB = std::max(extentB, std::fabs(c.v));
    }
    // A contour with no width or height has no area to cover, and would divide by zero below.
    if (extentA == 0 || extentB == 0) return;
    uint32_t centre = part.corner(ring.centre, cap.at(0.5, 0.5));
    std::vector<uint32_t> rim;
    for (V2 c : ring.contour)
        rim.push_back(part.corner(ringPoint(ring, c), cap.at(0.5 + 0.5 * c.u / extentA, 0.5 + 0.5 * c.v / extentB)));
    for (size_t i = 0; i < rim.size(); ++i) part.triangleFacing(centre, rim[i], rim[(i + 1) % rim.size()], outward);
}

}  // namespace

Part cap(const Ring& ring, V3 outward, UvRect rect) {
    Part part;
    addCap(part, ring, outward, rect);
    return part;
}

// Starts at the bottom and runs towards +a: four points with half sizes 2 and 1 give (0,-1),
// (2,0), (0,1), (-2,0). Exponent 2 is an ellipse and larger ones are boxier: at 45 degrees,
// exponent 4 reaches 0.84 of each half size instead of 0.71.
std::vector<V2> superellipse(int points, double halfA, double halfB, double exponent) {
    std::vector<V2> c;
    for (int k = 0; k < points; ++k) {
        double t = -kPi / 2 + 2 * kPi * k / points;
        c.push_back({halfA * signedPower(std::cos(t), 2 / exponent), halfB * signedPower(std::sin(t), 2 / exponent)});
    }
    return c;
}

std::vector<V2> circle(int points, double radius) { return superellipse(points, radius, radius, 2); }

// Uses the NACA four-digit thickness formula, in the variant whose coefficients sum to zero at x =
// 1, so the trailing edge closes. Stepping the angle evenly crowds points at both ends, where the
// nose curves hardest. The outline starts at the trailing edge, follows the negative side to the
// nose and returns on the positive side.
std::vector<V2> airfoil(int points, double chord, double thickness) {
    std::vector<V2> c;
    for (int k = 0; k < points; ++k) {
        double beta = 2 * kPi * k / points;
        double x = 0.5 * (1 + std::cos(beta));  // 1 at the trailing edge, 0 at the leading edge
        double y = 5 * thickness *
                   (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1036 * x * x * x * x);
        double side = beta < kPi ? -1 : 1;
        // Rounding can leave y slightly below zero at the trailing edge; the clamp stops the two
        // sides from crossing.
        c.push_back({chord * (0.5 - x), side * std::max(y, 0.0) * chord});
    }
    return c;
}

// Every ring needs as many contour points as the first, as point j of one ring is joined to point
// j of the next. Fewer than two rings give an empty part.
Part loft(const std::vector<Ring>& rings, UvRect skin, Caps caps, UvRect cap) {
    Part part;
    if (rings.size() < 2) return part;
    size_t n = rings.front().contour.size();
    std::vector<double> along(rings.size(), 0);
    // Distance is measured between centres: centres at x = 0, 1 and 4 get 0, 0.25 and 1.
    for (size_t i = 1; i < rings.size(); ++i) along[i] = along[i - 1] + length(rings[i].centre - rings[i - 1].centre);
    for (double& s : along) s = along.back() > 0 ? s / along.back() : 0;

    std::vector<std::vector<uint32_t>> grid(rings.size());
    for (size_t i = 0; i < rings.size(); ++i) {
        auto around = perimeterFractions(rings[i].contour);
        // The first point is added again at the end with fraction 1. Without it, the last strip
        // would run the texture backwards from nearly 1 to 0.
        for (size_t j = 0; j <= n; ++j)
            grid[i].push_back(part.corner(ringPoint(rings[i], rings[i].contour[j % n]), skin.at(along[i], around[j])));
    }
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        for (size_t j = 0; j < n; ++j) {
            uint32_t a = grid[i][j], b = grid[i + 1][j], c = grid[i + 1][j + 1], d = grid[i][j + 1];
            V3 mid = (rings[i].centre + rings[i + 1].centre) * 0.5;
            V3 quadCentre = (part.positions[a] + part.positions[b] + part.positions[c] + part.positions[d]) * 0.25;
            // Outward means away from the midpoint of the two ring centres, so the winding is
            // right only if the centres lie inside the contours. This also makes the direction in
            // which a contour runs irrelevant.
            V3 out = quadCentre - mid;
            part.triangleFacing(a, b, c, out);
            part.triangleFacing(a, c, d, out);
        }
    }
    // Each cap faces away from the neighbouring ring, so the end rings need centres that differ
    // from their neighbours'.
    if (caps == Caps::Both || caps == Caps::Start) addCap(part, rings.front(), rings[0].centre - rings[1].centre, cap);
    if (caps == Caps::Both || caps == Caps::End)
        addCap(part, rings.back(), rings.back().centre - rings[rings.size() - 2].centre, cap);
    return part;
}

// Samples the profile at `sections` + 1 evenly spaced places, t running from 0 at x0 to 1 at x1.
// Negative half sizes are taken as zero, which ends the shape in a point or edge.
std::vector<Ring> ringsAlongX(const Profile& p, int sections, int points) {
    std::vector<Ring> rings;
    for (int i = 0; i <= sections; ++i) {
        double t = double(i) / sections;
        Ring r;
        r.centre = {lerp(p.x0, p.x1, t), 0, p.centreZ(t)};
        r.contour = superellipse(points, std::max(p.halfWidth(t), 0.0), std::max(p.halfHeight(t), 0.0), p.exponent);
        rings.push_back(r);
    }
    return rings;
}

Part cylinderX(double x0, double x1, double r0, double r1, int points, UvRect skin, Caps caps, UvRect cap) {
    Ring a, b;
    a.centre = {x0, 0, 0};
    b.centre = {x1, 0, 0};
    a.contour = circle(points, r0);
    b.contour = circle(points, r1);
    return loft({a, b}, skin, caps, cap);
}

// Each face gets four corners of its own, 24 in total, so each can show the whole skin rectangle.
Part box(V3 centre, V3 half, UvRect skin) {
    Part part;
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = -1; side <= 1; side += 2) {
            V3 n{axis == 0 ? double(side) : 0, axis == 1 ? double(side) : 0, axis == 2 ? double(side) : 0};
            // The two axes in the face's plane.
            V3 s = axis == 0 ? V3{0, 1, 0} : V3{1, 0, 0};
            V3 t = axis == 2 ? V3{0, 1, 0} : V3{0, 0, 1};
            V3 h{half.x * n.x, half.y * n.y, half.z * n.z};
            // Picks the half size along each in-plane axis: on an X face, s is Y and t is Z,
            // giving half.y and half.z.
            double hs = dot(half, s), ht = dot(half, t);
            uint32_t q[4];
            const double corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int k = 0; k < 4; ++k) {
                V3 p = centre + h + s * (corners[k][0] * hs) + t * (corners[k][1] * ht);
                q[k] = part.corner(p, skin.at(0.5 + 0.5 * corners[k][0], 0.5 + 0.5 * corners[k][1]));
            }
            part.triangleFacing(q[0], q[1], q[2], n);
            part.triangleFacing(q[0], q[2], q[3], n);
        }
    }
    return part;
}

Part torusZ(double major, const std::vector<V2>& section, int segments, UvRect skin, double uRepeat) {
    std::vector<Ring> rings;
    for (int i = 0; i <= segments; ++i) {
        // The remainder makes the last ring use angle 0 again. In double, sin(2 * kPi) is about
        // -2.4e-16 and not 0, so the ends would otherwise be stored as separate positions and the
        // seam would not be smoothed.
        double phi = 2 * kPi * (i % segments) / segments;
        Ring r;
        r.a = {std::cos(phi), std::sin(phi), 0};
        r.b = {0, 0, 1};
        r.centre = r.a * major;
        r.contour = section;
        rings.push_back(r);
    }
    // The loft measures u by path length; the closing ring repeats the first point, so lay u out here.
    Part part = loft(rings, UvRect{0, skin.v0, 1, skin.v1}, Caps::None);
    // Relies on the loft adding corners ring by ring, each with its closing point, and on there
    // being no cap corners after them.
    size_t perRing = section.size() + 1;
    for (size_t k = 0; k < part.texCoords.size(); ++k) {
        size_t i = k / perRing;
        // With 4 segments, `uRepeat` 2 and a skin from 0 to 1, the rings get 0, 0.5, 1, 1.5 and 2;
        // repeats above 1 run past the rectangle.
        part.texCoords[k].u = skin.u0 + (skin.u1 - skin.u0) * uRepeat * double(i) / segments;
    }
    return part;
}

// Starts with the 12 points of an icosahedron: 0 is the top, 1 to 5 the upper ring, 6 to 10 the
// lower ring turned by half a step, and 11 the bottom. Each level splits every triangle into four,
// so 3 levels give 20 * 64 = 1280 triangles on 642 points.
Geodesic geodesicSphere(int levels) {
    Geodesic g;
    g.points.push_back({0, 1, 0});
    // These satisfy y * y + r * r = 1, which puts both rings on the unit sphere.
    double y = 1 / std::sqrt(5.0), r = 2 / std::sqrt(5.0);
    for (int k = 0; k < 5; ++k) {
        double t = 2 * kPi * k / 5;
        g.points.push_back({r * std::sin(t), y, r * std::cos(t)});
    }
    for (int k = 0; k < 5; ++k) {
        double t = 2 * kPi * (k + 0.5) / 5;
        g.points.push_back({r * std::sin(t), -y, r * std::cos(t)});
    }
    g.points.push_back({0, -1, 0});
    auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
        V3 n = cross(g.points[b] - g.points[a], g.points[c] - g.points[a]);
        // The corner sum points away from the origin through the triangle, so a negative product
        // means it is wound inwards.
        if (dot(n, g.points[a] + g.points[b] + g.points[c]) < 0) std::swap(b, c);
        g.triangles.push_back({a, b, c});
    };
    for (uint32_t k = 0; k < 5; ++k) {
        // The remainder closes the band: for k = 4 the upper pair is 5 and 1, the lower pair 10
        // and 6.
        uint32_t u0 = 1 + k, u1 = 1 + (k + 1) % 5, l0 = 6 + k, l1 = 6 + (k + 1) % 5;
        add(0, u0, u1);
        add(u0, l0, u1);
        add(u1, l0, l1);
        add(11, l0, l1);
    }
    for (int level = 0; level < levels; ++level) {
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> middle;
        auto mid = [&](uint32_t a, uint32_t b) {
            // Ordering the two ends gives both triangles on an edge the same key, so they share
            // one midpoint and no crack or duplicate appears.
            auto key = std::make_pair(std::min(a, b), std::max(a, b));
            auto it = middle.find(key);
            if (it != middle.end()) return it->second;
            g.points.push_back(normalized(g.points[a] + g.points[b]));
            return middle[key] = uint32_t(g.points.size() - 1);
        };
        std::vector<std::array<uint32_t, 3>> finer;
        for (auto t : g.triangles) {
            uint32_t ab = mid(t[0], t[1]), bc = mid(t[1], t[2]), ca = mid(t[2], t[0]);
            // The four children keep their parent's corner order, so the outward winding carries
            // down through the levels.
            finer.push_back({t[0], ab, ca});
            finer.push_back({ab, t[1], bc});
            finer.push_back({ca, bc, t[2]});
            finer.push_back({ab, bc, ca});
        }
        g.triangles = finer;
    }
    return g;
}

// Maps +Z to u 0.5 and +X to 0.75, with the seam at -Z; v runs from 0 at the bottom to 1 at the
// top. Working on whole triangles lets a point on the seam have a different u in each triangle.
std::array<V2, 3> equirectangular(const std::array<V3, 3>& d) {
    std::array<V2, 3> uv;
    std::array<bool, 3> pole{};
    for (int k = 0; k < 3; ++k) {
        V3 n = normalized(d[k]);
        pole[k] = std::hypot(n.x, n.z) < 1e-9;
        uv[k].u = 0.5 + std::atan2(n.x, n.z) / (2 * kPi);
        uv[k].v = 0.5 + std::asin(std::max(-1.0, std::min(1.0, n.y))) / kPi;
    }
    // Starting values outside the range of u; if no corner raises or lowers them, the difference
    // stays negative and nothing is shifted.
    double lo = 2, hi = -1;
    for (int k = 0; k < 3; ++k)
        if (!pole[k]) lo = std::min(lo, uv[k].u), hi = std::max(hi, uv[k].u);
    // A span over half the map means the triangle crosses the seam: 0.95, 0.98 and 0.02 become
    // 0.95, 0.98 and 1.02, so u can exceed 1.
    if (hi - lo > 0.5)
        for (int k = 0; k < 3; ++k)
            if (!pole[k] && uv[k].u < 0.5) uv[k].u += 1;
    // Longitude has no meaning at a pole, so the corner takes the mean u of the others. This must
    // follow the seam step: 0.98 and 0.02 would average 0.5, on the far side of the map, while
    // 0.98 and 1.02 give 1.
    for (int k = 0; k < 3; ++k) {
        if (!pole[k]) continue;
        double sum = 0;
        int count = 0;
        for (int j = 0; j < 3; ++j)
            if (!pole[j]) sum += uv[j].u, ++count;
        uv[k].u = count ? sum / count : 0.5;
    }
    return uv;
}

}  // namespace meshgen
