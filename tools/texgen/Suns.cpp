// Sun surfaces (self-luminous spheres), their flame layers and coronas (sprites).
#include <cmath>

#include "Noise.h"
#include "Painters.h"
#include "SphereMap.h"
#include "SpriteCanvas.h"

namespace texgen {

Image paintSunSurface(int w, int h, uint32_t seed, const V3& hot, const V3& cool) {
    Image image(w, h);
    Noise n(seed);
    paintSphere(image, [&](const V3& p) {
        // Granules: bright cells parted by darker lanes, over slow large convection.
        Noise::Cells g = n.cells(p * 24.0 + V3(n.fbm(p * 8, 3), n.fbm(p * 8 + V3(3, 3, 3), 3), 0) * 0.6);
        // f2 - f1 is near 0 on the border between two cells, which makes the dark lanes, and a gap
        // of 0.6 or more is fully bright.
        double granule = smoothstep(0.0, 0.6, g.f2 - g.f1) * (0.7 + 0.3 * n.fbm(p * 60, 2));
        double convection = 0.5 + 0.5 * n.fbm(p * 3.0, 5);
        // Spots need a noise peak and a low latitude: full up to |z| = 0.35 (about 20 degrees),
        // none from 0.75 (about 49 degrees).
        double spots = smoothstep(0.55, 0.75, n.fbm(p * 5.0 + V3(11, 4, 2), 4)) *
                       smoothstep(0.75, 0.35, std::fabs(p.z));
        // With granule 1, convection 0.5 and no fine noise, heat is 0.77; a full spot lowers it to
        // 0.17, near the cool colour.
        double heat = clamp01(0.3 + 0.22 * granule + 0.5 * convection + 0.12 * n.fbm(p * 14, 4) - 0.6 * spots);
        V3 c = mix(cool, hot, heat);
        return c * (1.0 - 0.45 * spots) + V3(1, 1, 1) * (0.15 * std::pow(heat, 4));
    });
    return image;
}

Image paintSunFlames(int w, int h, uint32_t seed, const V3& tint) {
    Image image(w, h);
    Noise n(seed);
    paintSphere(image, [&](const V3& p) {
        // Bends the position by three noise readings before the filaments are sampled, so they
        // curl. The offsets keep the three components from being alike.
        V3 q = p + V3(n.fbm(p * 2, 4), n.fbm(p * 2 + V3(5, 5, 5), 4), n.fbm(p * 2 + V3(9, 1, 3), 4)) * 0.5;
        double filaments = std::pow(n.ridged(q * 4.0, 6), 2.0);
        // The floor of 0.1 keeps a faint tint between filaments.
        double v = 0.1 + 0.8 * filaments;
        return tint * v;
    });
    return image;
}

Image paintCorona(int w, int h, uint32_t seed, const V3& tint) {
    Image image(w, h);
    Noise n(seed);
    paintSprite(image, [&](double, double, double r, double a) {
        // Streamers: noise around the rim, stretched outwards.
        V3 around(std::cos(a) * 4.0, std::sin(a) * 4.0, r * 1.5);
        double rays = 0.5 + 0.5 * n.fbm(around, 5);
        double fine = 0.5 + 0.5 * n.gradient(V3(std::cos(a) * 24.0, std::sin(a) * 24.0, r * 3));
        double disc = smoothstep(0.2, 0.16, r);
        // Starts at full strength on the disc's rim, r = 0.16. Further in, the exponential rises
        // above 1, but the factor (1 - disc) below hides it there.
        double corona = std::exp(-(r - 0.16) * 6.0) * (0.45 + 0.7 * rays * (0.7 + 0.3 * fine));
        double glow = std::exp(-r * r * 9.0) * 0.6;
        return V3(1, 1, 1) * disc + tint * ((1 - disc) * corona + glow);
    });
    return image;
}

}  // namespace texgen
