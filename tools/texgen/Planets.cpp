// Planet surfaces and their cloud and atmosphere layers, all equirectangular maps painted on the sphere.
// Layers drawn additively (clouds, haze, city lights) are bright on black.
#include <cmath>
#include <vector>

#include "Noise.h"
#include "Painters.h"
#include "Random.h"
#include "SphereMap.h"

namespace texgen {
namespace {

// Bends the domain before the real lookup: three samples of the same noise, taken far apart so the
// axes do not move together, shift p by roughly amount per axis. scale sets the size of the bends
// alone; the result stays in p's units, so callers still multiply it by their own frequency.
V3 warped(const Noise& n, const V3& p, double scale, double amount, int octaves) {
    V3 q = p * scale;
    return p + V3(n.fbm(q + V3(5.2, 1.3, 0.7), octaves), n.fbm(q + V3(-3.1, 7.7, 2.9), octaves),
                  n.fbm(q + V3(8.3, -2.8, -6.1), octaves)) * amount;
}

// Elevation and climate of an earth-like world, shared by its surface and its night lights.
struct Terrain {
    double elevation;    // < 0 under the sea
    double temperature;  // 0 polar to 1 tropical
    double moisture;     // 0 dry to 1 wet
};

// The result depends on the noise, the point and the sea level alone. The night lights fit the
// coasts because they pass the same seed and the same 0.02 as the surface; change one and the
// other must follow.
Terrain terranTerrain(const Noise& n, const V3& p, double seaLevel) {
    V3 w = warped(n, p, 1.4, 0.45, 4);
    // The ridged term lies in [0, 1], so 0.45 times it less 0.22 adds about -0.22 to 0.23:
    // mountains without lifting the average much.
    double e = n.fbm(w * 1.7, 7, 2.05, 0.52) + 0.45 * n.ridged(w * 3.1 + V3(3, 1, 2), 5) - 0.22;
    // From here on zero is the shoreline, which the climate below, the colour ramps and the city
    // test all rely on.
    e -= seaLevel;
    // z is the sine of the latitude, not the angle: 0.42 below stands for about 25 degrees.
    double lat = std::fabs(p.z);
    // Height cools land but depth does not warm the sea, hence the max. The value is not clamped:
    // at a pole at sea level it is 1 - 1.1 = -0.1 before noise, and land at 0.5 loses another
    // 0.45.
    double t = 1.0 - std::pow(lat, 2.6) * 1.1 - std::max(0.0, e) * 0.9 + 0.12 * n.fbm(p * 3 + V3(9, 9, 9), 3);
    double m = 0.5 + 0.6 * n.fbm(p * 2.3 + V3(-7, 2, 5), 5);
    // Deserts gather in the dry belts near 25 degrees of latitude.
    m -= 0.25 * std::exp(-std::pow((lat - 0.42) / 0.12, 2));
    return {e, t, m};
}

V3 terranColour(const Terrain& t, const Noise& n, const V3& p) {
    if (t.elevation < 0) {
        // Depth counts down to 0.55 and then stays at the darkest blue. The square root darkens
        // quickly off the coast: at -0.1375 depth is 0.25, which already mixes halfway.
        double depth = clamp01(-t.elevation / 0.55);
        V3 water = mix(rgb(28, 92, 128), rgb(6, 20, 62), std::sqrt(depth));
        if (t.temperature < 0.06) {
            // The edges run from high to low, so ice grows as the temperature falls from 0.06 to
            // 0; the noise frays its border.
            double ice = smoothstep(0.06, 0.0, t.temperature + 0.04 * n.fbm(p * 20, 3));
            water = mix(water, rgb(225, 235, 245), ice);
        }
        return water;
    }
    double e = t.elevation;
    static const RampStop wet[] = {{0.0, rgb(52, 92, 40)}, {0.15, rgb(30, 72, 28)}, {0.4, rgb(78, 84, 52)},
                                   {0.6, rgb(110, 98, 80)}};
    static const RampStop dry[] = {{0.0, rgb(206, 178, 122)}, {0.2, rgb(186, 142, 88)}, {0.45, rgb(140, 104, 72)},
                                   {0.6, rgb(120, 100, 86)}};
    // Both ramps are read at the same height, so moisture can blend them without moving the
    // relief.
    V3 green = ramp(wet, e), sand = ramp(dry, e);
    V3 land = mix(sand, green, smoothstep(0.2, 0.45, t.moisture));
    // Tundra and bare rock towards the cold.
    land = mix(rgb(110, 112, 96), land, smoothstep(0.12, 0.32, t.temperature));
    // Fine mottling, between about 0.68 and 1.08; it comes before the snow so that snow stays
    // even.
    land = land * (0.88 + 0.2 * n.fbm(p * 30, 3));
    // Snow goes on last to cover every land type. It starts at 0.11, just below the 0.12 where the
    // land has turned fully to tundra, so green does not normally touch white.
    double snow = smoothstep(0.11, 0.04, t.temperature + 0.04 * n.fbm(p * 25, 3));
    return mix(land, rgb(238, 242, 248), snow);
}

// Returns grey on black for additive drawing. coverage lowers both cloud thresholds: 0.15 gives 0
// to 0.5, while 0.25 gives -0.1 to 0.4 and so more cloud.
V3 terranCloud(const Noise& n, const V3& p, double coverage) {
    V3 w = warped(n, p, 2.0, 0.35, 4);
    // The second, finer warp starts from the already bent point, so small curls follow the large
    // sweeps.
    w = warped(n, w, 5.0, 0.06, 3);
    double c = n.fbm(w * 3.2, 7, 2.1, 0.55);
    // Taken from the unwarped p, so the belts keep their latitude. A caller that swirls p first
    // bends the belts as well.
    double lat = std::fabs(p.z);
    // Wetter along the equator and the storm belts of the middle latitudes.
    double belt = 0.25 * std::exp(-std::pow(lat / 0.12, 2)) + 0.2 * std::exp(-std::pow((lat - 0.72) / 0.12, 2)) -
                  0.2 * std::exp(-std::pow((lat - 0.42) / 0.1, 2));
    double v = smoothstep(0.15 - coverage, 0.65 - coverage, c + belt);
    // Fine texture thins the cloud to between about half and full strength.
    v *= 0.75 + 0.25 * n.fbm(p * 40, 2);
    return V3(1, 1, 1) * (v * 0.95);
}

}  // namespace

Image paintTerran(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed);
    paintSphere(image, [&](const V3& p) { return terranColour(terranTerrain(n, p, 0.02), n, p); });
    return image;
}

Image paintTerranLights(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed);  // same seed as the surface it lights: the cities stand on its land
    // A noise of its own keeps the city pattern from repeating the shapes of the terrain.
    Noise city(seed ^ 0x5157u);
    paintSphere(image, [&](const V3& p) {
        Terrain t = terranTerrain(n, p, 0.02);
        // Sea, the lowest shore and cold land stay black and skip the city noise.
        if (t.elevation < 0.004 || t.temperature < 0.25) return V3();
        double coast = smoothstep(0.25, 0.02, t.elevation);  // people live near the sea
        double region = smoothstep(-0.2, 0.4, city.fbm(p * 4, 3) + 0.4 * coast);
        // Cubing leaves scattered points instead of an even glow: noise 0 gives 0.45 cubed, about
        // 0.09, while noise 0.5 gives 0.9 cubed, about 0.73.
        double spots = std::pow(clamp01(city.fbm(p * 90, 3) * 0.9 + 0.45), 3);
        double v = clamp01(region * spots * 3.0);
        return V3(1.0, 0.78, 0.45) * v;
    });
    return image;
}

Image paintTerranClouds(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed);
    paintSphere(image, [&](const V3& p) { return terranCloud(n, p, 0.15); });
    return image;
}

Image paintDesert(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed);
    static const RampStop sand[] = {{0.0, rgb(96, 46, 28)}, {0.3, rgb(150, 72, 38)}, {0.55, rgb(196, 114, 62)},
                                    {0.8, rgb(222, 160, 102)}, {1.0, rgb(240, 200, 150)}};
    paintSphere(image, [&](const V3& p) {
        V3 q = warped(n, p, 1.8, 0.3, 4);
        // Centred so that the plain noise spans most of the 0 to 1 palette; the terms below can
        // push e outside it, so it is clamped at the lookup.
        double e = 0.55 + 0.45 * n.fbm(q * 2.2, 6);
        // Dry river valleys and canyons cut into the plains.
        e -= 0.45 * std::pow(n.ridged(q * 4.0 + V3(4, 4, 4), 5), 4);
        e += 0.2 * (n.ridged(q * 2.0 + V3(9, 2, 5), 6) - 0.4);
        // Dark basalt provinces, as wind strips the dust from them.
        double basalt = smoothstep(0.05, 0.35, n.fbm(warped(n, p, 1.1, 0.5, 3) * 1.4 + V3(3, 8, 1), 5));
        e -= 0.3 * basalt;
        // Old, worn craters.
        double crater = 0;
        // Two crater sizes, at 7 and 16 cells per unit; the offset moves them away from the
        // lattice used by the other layers.
        for (int k = 0; k < 2; ++k) {
            Noise::Cells c = n.cells(p * (7.0 + 9.0 * k) + V3(21, 4, 9));
            // The top three bits give 0 to 7 and 0 to 2 pass, so three cells in eight hold a
            // crater.
            if ((c.id >> 29) > 2u) continue;
            // Distance in crater radii, so 1 is the rim. Other bits of the hash choose a radius of
            // 0.25 to 0.4 cells, independent of the choice above.
            double d = c.f1 / (0.25 + 0.15 * ((c.id >> 8) & 255u) / 255.0);
            // A bowl inside and a narrow raised ring around the rim: about -0.12 at the centre and
            // +0.1 at d = 1. This changes the height, so craters show through the palette.
            crater += (d < 1 ? -0.12 * (1 - d * d) : 0) + 0.1 * std::exp(-std::pow((d - 1) / 0.15, 2));
        }
        V3 c = ramp(sand, clamp01(e + crater));
        c = c * (0.9 + 0.15 * n.fbm(p * 40, 3));
        // Limits are sines: frost begins near 77 degrees of latitude and is complete near 81.
        double frost = smoothstep(0.975, 0.988, std::fabs(p.z) + 0.01 * n.fbm(p * 12, 3));
        return mix(c, rgb(236, 226, 218), frost);
    });
    return image;
}

Image paintDesertHaze(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed);
    paintSphere(image, [&](const V3& p) {
        V3 q = warped(n, p, 2.5, 0.4, 3);
        double d = smoothstep(0.1, 0.8, n.fbm(q * 2.5, 6));
        // The constant 0.12 keeps a thin veil where there is no dust.
        return V3(0.85, 0.55, 0.32) * (0.12 + 0.55 * d);
    });
    return image;
}

Image paintIce(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed);
    paintSphere(image, [&](const V3& p) {
        V3 q = warped(n, p, 1.5, 0.2, 3);
        double base = 0.5 + 0.5 * n.fbm(q * 2.5, 6);
        V3 c = mix(rgb(150, 172, 196), rgb(236, 242, 250), base);
        // Long cracks, stained by what seeps up through them.
        Noise::Cells cl = n.cells(warped(n, p, 3, 0.15, 3) * 5.0);
        double crack = smoothstep(0.08, 0.0, cl.f2 - cl.f1);
        Noise::Cells fine = n.cells(p * 16.0 + V3(3, 3, 3));
        double hair = smoothstep(0.03, 0.0, fine.f2 - fine.f1) * 0.3;
        c = mix(c, rgb(150, 96, 70), crack * 0.8);
        c = mix(c, rgb(120, 120, 140), hair);
        double band = 0.5 + 0.5 * n.ridged(q * 7 + V3(1, 2, 3), 4);
        return c * (0.85 + 0.15 * band);
    });
    return image;
}

Image paintIceClouds(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed);
    paintSphere(image, [&](const V3& p) {
        V3 q = warped(n, p, 1.5, 0.5, 3);
        // The larger z factor squeezes the pattern in latitude, which draws the clouds out into
        // belts.
        double v = smoothstep(0.0, 0.9, n.fbm(q * V3(1.5, 1.5, 5.0), 6));
        return V3(0.65, 0.82, 1.0) * (0.08 + 0.6 * v);
    });
    return image;
}

Image paintLava(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed);
    paintSphere(image, [&](const V3& p) {
        V3 q = warped(n, p, 2.0, 0.3, 4);
        double e = n.fbm(q * 2.0, 6);
        Noise::Cells cl = n.cells(q * 6.0);
        double crack = smoothstep(0.12, 0.0, cl.f2 - cl.f1);
        Noise::Cells fine = n.cells(q * 18.0 + V3(7, 7, 7));
        // Fine cracks reach 0.6 at most, so they glow cooler than the main ones. Taking the
        // maximum keeps crossings from adding up.
        crack = std::max(crack, 0.6 * smoothstep(0.06, 0.0, fine.f2 - fine.f1));
        // Lakes fill the lowest ground: none above -0.45, full below -0.6.
        double lake = smoothstep(-0.45, -0.6, e) * (0.75 + 0.25 * n.fbm(q * 20, 3));
        double heat = clamp01(std::max(crack * (0.6 + 0.4 * n.fbm(q * 9, 3)), lake));
        V3 rock = mix(rgb(24, 20, 20), rgb(70, 58, 52), 0.5 + 0.5 * n.fbm(q * 14, 4));
        static const RampStop glow[] = {{0.0, rgb(40, 8, 2)}, {0.4, rgb(190, 40, 6)}, {0.75, rgb(255, 140, 20)},
                                        {1.0, rgb(255, 236, 140)}};
        // Below a heat of 0.05 this is pure rock and from 0.45 pure glow, so the darkest glow
        // colours appear only blended with rock.
        return mix(rock, ramp(glow, heat), smoothstep(0.05, 0.45, heat));
    });
    return image;
}

Image paintLavaGlow(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed);
    paintSphere(image, [&](const V3& p) {
        V3 q = warped(n, p, 2.0, 0.6, 3);
        double s = smoothstep(-0.1, 0.9, n.fbm(q * 3.0, 6));
        return V3(1.0, 0.42, 0.12) * (0.1 + 0.5 * s);
    });
    return image;
}

Image paintMoon(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed);
    Noise craterNoise(seed ^ 0xC4A7u);
    paintSphere(image, [&](const V3& p) {
        // Low noise makes the dark plains; at full strength they take the tone from 0.62 down to
        // 0.40.
        double maria = smoothstep(0.1, -0.15, n.fbm(warped(n, p, 1.2, 0.3, 3) * 1.3, 5));
        double tone = 0.62 - 0.22 * maria + 0.08 * n.fbm(p * 12, 5);
        double rimLight = 0, floorDark = 0, rays = 0;
        const double scales[] = {2.5, 5, 10, 20, 40};
        // Each step doubles the lattice and so halves the crater size, and fade weakens the
        // smaller ones from 1 to 0.52. Maxima rather than sums keep overlapping craters from going
        // too dark or bright.
        for (int s = 0; s < 5; ++s) {
            Noise::Cells c = craterNoise.cells(p * scales[s] + V3(s * 11.0, s * 7.0, s * 3.0));
            uint32_t id = c.id;
            // The top four bits give 0 to 15: ten cells in sixteen pass at the two large scales,
            // thirteen at the small ones.
            if ((id >> 28) > (s < 2 ? 9u : 12u)) continue;  // not every cell holds a crater
            double r = 0.18 + 0.3 * ((id >> 8) & 255u) / 255.0;
            double d = c.f1 / r;
            double fade = 1.0 - 0.12 * s;
            // The floor darkens towards its wall: 0.3 at the centre, nearly 0.6 at the rim, before
            // the fade.
            if (d < 1.0) floorDark = std::max(floorDark, fade * (0.5 + 0.5 * d * d) * 0.6);
            rimLight = std::max(rimLight, fade * std::exp(-std::pow((d - 1.0) / 0.14, 2)));
            // Rays are limited to the two largest scales and to a quarter of their craters, picked
            // by two hash bits. They fade in a straight line from the rim at d = 1 to nothing at
            // 3.5.
            if (s < 2 && ((id >> 4) & 3u) == 0 && d > 1.0 && d < 3.5) {
                V3 dir = normalized(p * scales[s] - c.nearest);
                double spokes = std::pow(0.5 + 0.5 * craterNoise.gradient(dir * 9.0 + V3(id & 63u, 0, 0)), 6);
                rays = std::max(rays, spokes * (1.0 - (d - 1.0) / 2.5) * 0.8);
            }
        }
        // Floors scale the tone, so they keep the contrast of the plains, while rims and rays add
        // light. The sum can pass 1, hence the clamp.
        tone = tone * (1.0 - 0.35 * floorDark) + 0.22 * rimLight + 0.18 * rays;
        return V3(1.0, 0.98, 0.95) * clamp01(tone);
    });
    return image;
}

Image paintMoonHaze(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed);
    paintSphere(image, [&](const V3& p) {
        double v = 0.5 + 0.5 * n.fbm(p * 3.0, 4);
        return V3(0.55, 0.55, 0.6) * (0.05 + 0.18 * v);
    });
    return image;
}

namespace {

struct Storm {
    // Must have unit length: swirl uses it as a rotation axis and for measuring angles.
    V3 centre;
    double radius;  // radians
    double twist;   // radians of turn at the centre
    V3 colour;      // tint of the storm's eye, or zero for none
};

// Turns the direction around each storm's centre, more strongly towards the centre.
V3 swirl(const V3& p, const std::vector<Storm>& storms, double& eye, V3& eyeColour) {
    // Each storm turns the point left by the one before, so where storms overlap their order
    // matters.
    V3 q = p;
    eye = 0;
    for (const Storm& s : storms) {
        // Rounding can take the dot product of unit vectors just past 1, where acos gives NaN.
        double angle = std::acos(std::max(-1.0, std::min(1.0, dot(q, s.centre))));
        // At 1.6 radii the factor below is exp(-3.84), about 2% of the twist, so little is lost by
        // stopping.
        if (angle >= s.radius * 1.6) continue;
        double f = std::exp(-std::pow(angle / s.radius, 2) * 1.5);
        double a = s.twist * f;
        // Rodrigues rotation about the storm's centre.
        V3 k = s.centre;
        // A rotation keeps the length of q and its angle to this centre, so angle still holds for
        // the eye below.
        q = q * std::cos(a) + cross(k, q) * std::sin(a) + k * (dot(k, q) * (1 - std::cos(a)));
        double e = smoothstep(s.radius * 0.9, s.radius * 0.2, angle);
        // The strongest coloured eye wins. eyeColour is written only here, so callers start it at
        // zero.
        if (e > eye && length(s.colour) > 0) { eye = e; eyeColour = s.colour; }
    }
    return q;
}

// Every draw advances the shared stream, and the first storm skips the radius and colour draws.
// Adding or reordering draws changes all later storms of a seed.
std::vector<Storm> makeStorms(Rng& rng, int count, double maxRadius, const V3& eyeColour) {
    std::vector<Storm> storms;
    for (int i = 0; i < count; ++i) {
        double lat = rng.range(-0.9, 0.9), lon = rng.range(-kPi, kPi);
        Storm s;
        s.centre = V3(std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat));
        // The first storm is the great one; with a maximum of 0.3 the others get 0.03 to 0.12
        // radians.
        s.radius = (i == 0 ? maxRadius : rng.range(0.03, maxRadius * 0.4));
        // Storms turn opposite ways in the two hemispheres.
        s.twist = (lat > 0 ? 1 : -1) * rng.range(2.0, 4.5);
        s.colour = (i == 0 || rng.uniform() < 0.3) ? eyeColour : V3();
        storms.push_back(s);
    }
    return storms;
}

// Taking the palette by array reference lets N be deduced, so palettes may differ in length.
template <size_t N>
Image paintGasGiant(int w, int h, uint32_t seed, const RampStop (&palette)[N], const V3& eyeColour, int stormCount) {
    Image image(w, h);
    Noise n(seed);
    Rng rng(seed);
    std::vector<Storm> storms = makeStorms(rng, stormCount, 0.3, eyeColour);
    paintSphere(image, [&](const V3& p) {
        double eye = 0;
        V3 eyeTint;
        V3 q = swirl(p, storms, eye, eyeTint);
        // Bands depend on latitude, bent by turbulence that is stretched along the winds.
        double turbulence = n.fbm(V3(q.x * 3, q.y * 3, q.z * 14), 6);
        double z = q.z + 0.035 * turbulence;
        // Only z varies here, so a band keeps its tone all the way round. The 0.75 overshoots 0 to
        // 1 on purpose of reaching both palette ends; the lookup clamps it.
        double band = 0.5 + 0.75 * n.fbm(V3(0.3, 0.7, z * 5.0), 5, 2.2, 0.6);
        band += 0.08 * n.fbm(V3(q.x * 12, q.y * 12, z * 60), 4);
        V3 c = ramp(palette, clamp01(band));
        // Without a coloured storm eye is 0, so the zero tint has no effect.
        c = mix(c, eyeTint, eye * 0.85);
        return c * (0.92 + 0.08 * n.fbm(q * 50, 2));
    });
    return image;
}

}  // namespace

Image paintGasAmber(int w, int h, uint32_t seed) {
    static const RampStop palette[] = {{0.0, rgb(112, 64, 36)}, {0.25, rgb(170, 110, 66)}, {0.45, rgb(222, 186, 140)},
                                       {0.6, rgb(240, 222, 192)}, {0.78, rgb(196, 140, 90)}, {1.0, rgb(130, 84, 56)}};
    return paintGasGiant(w, h, seed, palette, rgb(200, 86, 52), 9);
}

Image paintGasTeal(int w, int h, uint32_t seed) {
    static const RampStop palette[] = {{0.0, rgb(20, 60, 110)}, {0.3, rgb(46, 110, 160)}, {0.5, rgb(98, 170, 200)},
                                       {0.7, rgb(160, 214, 226)}, {1.0, rgb(60, 120, 170)}};
    return paintGasGiant(w, h, seed, palette, rgb(16, 30, 80), 6);
}

Image paintGasHaze(int w, int h, uint32_t seed, const V3& tint) {
    Image image(w, h);
    Noise n(seed);
    paintSphere(image, [&](const V3& p) {
        double band = 0.5 + 0.5 * n.fbm(V3(p.x * 2, p.y * 2, p.z * 9), 5);
        return tint * (0.1 + 0.45 * smoothstep(0.3, 0.9, band));
    });
    return image;
}

Image paintOcean(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed);
    paintSphere(image, [&](const V3& p) {
        V3 q = warped(n, p, 2.0, 0.3, 4);
        double e = n.fbm(q * 3.0, 7) + 0.3 * n.ridged(q * 6.0, 4);
        double lat = std::fabs(p.z);
        // Sines again: the caps set in from about 68 to 76 degrees of latitude.
        double cold = smoothstep(0.93, 0.97, lat + 0.03 * n.fbm(p * 14, 3));
        V3 c;
        if (e > 0.7) {  // scattered volcanic islands
            c = mix(rgb(70, 110, 50), rgb(120, 108, 84), smoothstep(0.75, 0.95, e));
        } else {
            // The shallows end at 0.7, exactly where islands begin, so every shore is ringed by
            // full turquoise.
            double shallow = smoothstep(0.45, 0.7, e);
            c = mix(mix(rgb(4, 18, 58), rgb(12, 46, 96), 0.5 + 0.5 * n.fbm(q * 6, 4)), rgb(30, 130, 150), shallow);
        }
        return mix(c, rgb(226, 236, 246), cold);
    });
    return image;
}

Image paintOceanClouds(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed);
    Rng rng(seed);
    // With no eye colour swirl leaves eye at 0; the storms serve just to wind up the clouds.
    std::vector<Storm> storms = makeStorms(rng, 7, 0.2, V3());
    paintSphere(image, [&](const V3& p) {
        double eye = 0;
        V3 unused;
        return terranCloud(n, swirl(p, storms, eye, unused), 0.25);
    });
    return image;
}

}  // namespace texgen
