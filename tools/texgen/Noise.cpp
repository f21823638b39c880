#include "Noise.h"

#include <cmath>

#include "Random.h"

namespace texgen {
namespace {

double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Twelve edge directions of a cube plus four repeats: even coverage without a table per seed.
const double kGradients[16][3] = {
    {1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1},
    {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1}, {1, 1, 0}, {-1, 1, 0}, {0, -1, 1}, {0, -1, -1}};

}  // namespace

int Noise::wrap(int i) const {
    if (period_ <= 0) return i;
    int m = i % period_;
    return m < 0 ? m + period_ : m;
}

double Noise::gradient(const V3& p) const {
    double fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
    double dx = p.x - fx, dy = p.y - fy, dz = p.z - fz;
    double corner[8];
    for (int c = 0; c < 8; ++c) {
        int cx = c & 1, cy = (c >> 1) & 1, cz = (c >> 2) & 1;
        // Only x and y wrap: tileable pictures vary z freely.
        uint32_t h = hashInts(seed_, wrap(ix + cx), wrap(iy + cy), iz + cz) & 15u;
        corner[c] = kGradients[h][0] * (dx - cx) + kGradients[h][1] * (dy - cy) + kGradients[h][2] * (dz - cz);
    }
    double u = fade(dx), v = fade(dy), w = fade(dz);
    double x00 = mix(corner[0], corner[1], u), x10 = mix(corner[2], corner[3], u);
    double x01 = mix(corner[4], corner[5], u), x11 = mix(corner[6], corner[7], u);
    return mix(mix(x00, x10, v), mix(x01, x11, v), w);
}

double Noise::fbm(const V3& p, int octaves, double lacunarity, double gain) const {
    double sum = 0, amplitude = 1, norm = 0;
    V3 q = p;
    Noise layer = *this;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * layer.gradient(q);
        norm += amplitude;
        amplitude *= gain;
        q = q * lacunarity + V3(17.3, -5.1, 3.7);
        if (layer.period_ > 0) layer.period_ = static_cast<int>(std::lround(layer.period_ * lacunarity));
    }
    return sum / norm * 1.6;
}

double Noise::ridged(const V3& p, int octaves, double lacunarity, double gain) const {
    double sum = 0, amplitude = 1, norm = 0, weight = 1;
    V3 q = p;
    Noise layer = *this;
    for (int o = 0; o < octaves; ++o) {
        double n = 1.0 - std::fabs(layer.gradient(q) * 1.4);
        n = clamp01(n);
        n *= n * weight;
        weight = clamp01(n * 1.5);
        sum += amplitude * n;
        norm += amplitude;
        amplitude *= gain;
        q = q * lacunarity + V3(-9.2, 4.4, 12.9);
        if (layer.period_ > 0) layer.period_ = static_cast<int>(std::lround(layer.period_ * lacunarity));
    }
    return sum / norm;
}

Noise::Cells Noise::cells(const V3& p) const {
    int ix = static_cast<int>(std::floor(p.x)), iy = static_cast<int>(std::floor(p.y)),
        iz = static_cast<int>(std::floor(p.z));
    Cells out{1e9, 1e9, 0, {}};
    for (int dz = -1; dz <= 1; ++dz)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int cx = ix + dx, cy = iy + dy, cz = iz + dz;
                uint32_t h = hashInts(seed_ ^ 0xA511E9B3u, wrap(cx), wrap(cy), cz);
                V3 point(cx + ((h & 1023u) / 1023.0), cy + (((h >> 10) & 1023u) / 1023.0),
                         cz + (((h >> 20) & 1023u) / 1023.0));
                double d = length(point - p);
                if (d < out.f1) {
                    out.f2 = out.f1;
                    out.f1 = d;
                    out.id = h;
                    out.nearest = point;
                } else if (d < out.f2) {
                    out.f2 = d;
                }
            }
    return out;
}

}  // namespace texgen
