// Asteroids: geodesic spheres pushed in and out by layered value noise and pitted with craters
// (a bowl with a raised rim), each variant from its own fixed seed. They are about one unit in
// radius, so an instance's "scale" is its radius in world units; the rock texture wraps them
// equirectangularly over the whole picture, poles on ±Y.
#include <cmath>
#include <cstdint>

#include "MeshCatalogue.h"
#include "Shapes.h"

namespace meshgen {

namespace {

uint32_t hash3(int x, int y, int z, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u;
    h ^= uint32_t(x) * 0x85EBCA6Bu;
    h = (h ^ (h >> 13)) * 0xC2B2AE35u;
    h ^= uint32_t(y) * 0x27D4EB2Fu;
    h = (h ^ (h >> 15)) * 0x165667B1u;
    h ^= uint32_t(z) * 0x9E3779B1u;
    h = (h ^ (h >> 16)) * 0x85EBCA6Bu;
    return h ^ (h >> 13);
}

double lattice(int x, int y, int z, uint32_t seed) { return hash3(x, y, z, seed) / 4294967295.0 * 2 - 1; }

// Smoothly interpolated lattice noise in [-1, 1].
double valueNoise(V3 p, uint32_t seed) {
    int ix = int(std::floor(p.x)), iy = int(std::floor(p.y)), iz = int(std::floor(p.z));
    double fx = p.x - ix, fy = p.y - iy, fz = p.z - iz;
    auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    double u = fade(fx), v = fade(fy), w = fade(fz);
    double c[2][2][2];
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
            for (int d = 0; d < 2; ++d) c[a][b][d] = lattice(ix + a, iy + b, iz + d, seed);
    double x00 = lerp(c[0][0][0], c[1][0][0], u), x10 = lerp(c[0][1][0], c[1][1][0], u);
    double x01 = lerp(c[0][0][1], c[1][0][1], u), x11 = lerp(c[0][1][1], c[1][1][1], u);
    return lerp(lerp(x00, x10, v), lerp(x01, x11, v), w);
}

double fractalNoise(V3 p, uint32_t seed, int octaves, bool ridged) {
    double sum = 0, amplitude = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        double n = valueNoise(p, seed + 101u * uint32_t(o));
        sum += amplitude * (ridged ? 1 - 2 * std::fabs(n) : n);
        norm += amplitude;
        amplitude *= 0.5;
        p = p * 2.03;
    }
    return sum / norm;
}

// A small generator of our own so the rocks do not depend on the show's random numbers.
struct Lcg {
    uint64_t state;
    double next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return double(state >> 11) / double(1ull << 53);
    }
    V3 direction() {
        double z = 2 * next() - 1, a = 2 * kPi * next(), r = std::sqrt(1 - z * z);
        return {r * std::cos(a), r * std::sin(a), z};
    }
};

struct Crater {
    V3 centre;
    double radius, depth;
};

struct RockStyle {
    uint32_t seed;
    int levels;
    V3 stretch;          // overall proportions
    double lumpiness;    // amplitude of the low-frequency noise
    double roughness;    // amplitude of the fine noise
    bool ridged;
    int craters;
    double craterScale;  // largest crater radius, in radians
    double crease;
};

double craterProfile(double d) {
    // d is the distance from the centre in crater radii: a bowl inside, a rim just outside.
    double bowl = d < 1 ? (d * d - 1) : 0;
    double rim = 0.35 * std::exp(-(d - 1) * (d - 1) / 0.08);
    return bowl + rim;
}

Mesh makeRock(const RockStyle& style) {
    Geodesic g = geodesicSphere(style.levels);
    Lcg random{style.seed * 7919ull + 17};
    std::vector<Crater> craters;
    for (int k = 0; k < style.craters; ++k) {
        double size = style.craterScale * (0.25 + 0.75 * std::pow(random.next(), 2.0));
        craters.push_back({random.direction(), size, 0.45 * size});
    }
    auto surface = [&](V3 d) {
        double r = 1 + style.lumpiness * fractalNoise(d * 1.3, style.seed, 3, false) +
                   style.roughness * fractalNoise(d * 5.0, style.seed + 7, 4, style.ridged);
        for (const Crater& c : craters) {
            double angle = std::acos(std::max(-1.0, std::min(1.0, dot(d, c.centre))));
            if (angle < c.radius * 1.6) r += c.depth * craterProfile(angle / c.radius);
        }
        return V3{d.x * style.stretch.x, d.y * style.stretch.y, d.z * style.stretch.z} * r;
    };
    std::vector<V3> displaced(g.points.size());
    for (size_t i = 0; i < g.points.size(); ++i) displaced[i] = surface(g.points[i]);
    Part rock;
    for (auto t : g.triangles) {
        std::array<V3, 3> d{g.points[t[0]], g.points[t[1]], g.points[t[2]]};
        auto uv = equirectangular(d);
        uint32_t a = rock.corner(displaced[t[0]], uv[0]);
        uint32_t b = rock.corner(displaced[t[1]], uv[1]);
        uint32_t c = rock.corner(displaced[t[2]], uv[2]);
        rock.triangle(a, b, c);
    }
    MeshBuilder out;
    out.add(rock, Frame(), style.crease);
    return out.mesh();
}

}  // namespace

Mesh makeAsteroid(int variant) {
    static const RockStyle styles[] = {
        // An elongated potato with a few large craters.
        {11, 3, {1.45, 0.9, 0.8}, 0.16, 0.05, false, 14, 0.55, 75},
        // A round, heavily cratered body, finer than the others so its crater rims stay sharp.
        {23, 4, {1.0, 0.95, 0.92}, 0.08, 0.03, false, 48, 0.42, 75},
        // An angular, ridged fragment.
        {37, 3, {1.15, 0.8, 1.0}, 0.22, 0.09, true, 8, 0.4, 38},
        // Small lumpy debris.
        {51, 2, {1.1, 0.85, 0.75}, 0.2, 0.05, true, 4, 0.5, 45},
    };
    return makeRock(styles[variant]);
}

}  // namespace meshgen
