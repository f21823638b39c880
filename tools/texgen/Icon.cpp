// The program's icon: a ringed planet in a soft glow, on a transparent square.
#include <algorithm>
#include <cmath>

#include "Painters.h"

namespace texgen {

Image paintIcon(int w, int h, uint32_t) {
    Image image(w, h);
    // Each pixel averages a 4 by 4 grid of points, so an edge crossing it gets alpha in steps of
    // 1/16.
    const int samples = 4;  // supersampled edges
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            V3 sum;
            double alpha = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    double u = ((px + (sx + 0.5) / samples) / w) * 2 - 1;
                    double v = 1 - ((py + (sy + 0.5) / samples) / h) * 2;
                    // Ring: an ellipse tilted a little, in front of the planet below its equator.
                    double ru = u * 0.97 + v * 0.26, rv = -u * 0.26 + v * 0.97;
                    // Dividing rv by 0.28 turns the flat ellipse into a circle, so one radius test
                    // serves: at ru = 0 the inner edge lies at rv = 0.72 * 0.28, about 0.2.
                    double ringR = std::sqrt(ru * ru + (rv / 0.28) * (rv / 0.28));
                    bool onRing = ringR > 0.72 && ringR < 0.95;
                    double r2 = u * u + v * v;
                    bool onPlanet = r2 < 0.55 * 0.55;
                    V3 c;
                    double a = 0;
                    // Where the ring's far half (rv >= 0) crosses the disc, this test fails and
                    // the planet branch hides it.
                    if (onRing && (rv < 0 || !onPlanet)) {
                        c = mix(V3(0.95, 0.8, 0.55), V3(0.7, 0.5, 0.35), (ringR - 0.72) / 0.23);
                        a = 1;
                    } else if (onPlanet) {
                        double nz = std::sqrt(std::max(0.0, 0.55 * 0.55 - r2)) / 0.55;
                        // Light comes from the upper left; at the disc's centre nz is 1 and light
                        // is 0.6.
                        double light = std::max(0.0, (-u * 0.5 + v * 0.5) / 0.55 * 0.7 + nz * 0.6);
                        double band = 0.5 + 0.5 * std::sin(v * 18);
                        c = mix(V3(0.1, 0.35, 0.7), V3(0.35, 0.75, 0.95), band * 0.5) * (0.15 + light);
                        a = 1;
                    } else {
                        double glow = std::exp(-(std::sqrt(r2) - 0.55) * 9.0) * 0.6;
                        c = V3(0.4, 0.7, 1.0);
                        // The glow is 0.6 at the planet's rim and about 0.01 at radius 1, where it
                        // is cut off.
                        a = std::clamp(glow, 0.0, 1.0) * (r2 < 1 ? 1 : 0);
                    }
                    sum += c * a;
                    alpha += a;
                }
            double n = samples * samples;
            // The sum is weighted by alpha, so dividing by alpha keeps transparent samples from
            // darkening edge colours.
            V3 colour = alpha > 0 ? sum * (1.0 / alpha) : V3();
            image.set(px, py, softClip(colour), alpha / n);
        }
    return image;
}

}  // namespace texgen
