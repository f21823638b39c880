/*
 * Makes 3D noise from a seed: gradient noise, two ways of summing it over octaves, and a cell
 * pattern. The constructor shuffles a table of 256 values, which the gradient lookups then only
 * read. Both octave sums call the gradient function with a period that grows along with the
 * frequency, while the cell pattern skips the table and hashes the seed with cell coordinates. A
 * positive period wraps x and y but leaves z alone.
 */
#include "Noise.h"

#include <cmath>
#include <utility>

#include "Random.h"

namespace texgen {
namespace {

// Slope and curvature are zero at t = 0 and t = 1, so neighbouring lattice cells join without
// visible creases.
double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Twelve edge directions of a cube plus four repeats: even coverage without a table per seed.
const double kGradients[16][3] = {
    {1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1},
    {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1}, {1, 1, 0}, {-1, 1, 0}, {0, -1, 1}, {0, -1, -1}};

}  // namespace

Noise::Noise(uint32_t seed, int period) : seed_(seed), period_(period) {
    for (int i = 0; i < 256; ++i) permutation_[i] = static_cast<uint8_t>(i);
    Rng rng(seed);
    // A shuffle by swaps keeps each value 0 to 255 exactly once.
    for (int i = 255; i > 0; --i) std::swap(permutation_[i], permutation_[rng.below(i + 1)]);
}

namespace {

int wrapped(int i, int period) {
    if (period <= 0) return i;
    // The remainder keeps the sign of i: with period 8, -1 stays -1 and becomes 7 below. A period
    // of 0 or less turns wrapping off.
    int m = i % period;
    return m < 0 ? m + period : m;
}

}  // namespace

double Noise::gradient(const V3& p) const { return gradientWithPeriod(p, period_); }

double Noise::gradientWithPeriod(const V3& p, int period) const {
    int ix = static_cast<int>(p.x), iy = static_cast<int>(p.y), iz = static_cast<int>(p.z);
    // The cast truncates towards zero: -1.3 gives -1, and since -1.3 < -1 one more is taken off,
    // giving -2.
    ix -= p.x < ix;  // floor without the library call
    iy -= p.y < iy;
    iz -= p.z < iz;
    double dx = p.x - ix, dy = p.y - iy, dz = p.z - iz;
    // Only x and y wrap: tileable pictures vary z freely.
    int x0 = ix, x1 = ix + 1, y0 = iy, y1 = iy + 1;
    if (period > 0) {
        // Both corners wrap separately: with period 8, cell 7 has corners 7 and 0, so it meets the
        // next tile. The offsets dx and dy were taken before wrapping and stay within the cell.
        x0 = wrapped(x0, period);
        x1 = wrapped(x1, period);
        y0 = wrapped(y0, period);
        y1 = wrapped(y1, period);
    }
    const uint8_t* perm = permutation_.data();
    int hx0 = perm[x0 & 255], hx1 = perm[x1 & 255];
    int h00 = perm[(hx0 + y0) & 255], h10 = perm[(hx1 + y0) & 255];
    int h01 = perm[(hx0 + y1) & 255], h11 = perm[(hx1 + y1) & 255];
    // The low four bits of the hash pick a direction, and its dot product with the offset from
    // that corner is the corner's contribution.
    auto grad = [&](int h, double gx, double gy, double gz) {
        const double* g = kGradients[h & 15];
        return g[0] * gx + g[1] * gy + g[2] * gz;
    };
    int z0 = iz & 255, z1 = (iz + 1) & 255;
    double c000 = grad(perm[(h00 + z0) & 255], dx, dy, dz), c100 = grad(perm[(h10 + z0) & 255], dx - 1, dy, dz);
    double c010 = grad(perm[(h01 + z0) & 255], dx, dy - 1, dz), c110 = grad(perm[(h11 + z0) & 255], dx - 1, dy - 1, dz);
    double c001 = grad(perm[(h00 + z1) & 255], dx, dy, dz - 1), c101 = grad(perm[(h10 + z1) & 255], dx - 1, dy, dz - 1);
    double c011 = grad(perm[(h01 + z1) & 255], dx, dy - 1, dz - 1);
    double c111 = grad(perm[(h11 + z1) & 255], dx - 1, dy - 1, dz - 1);
    double u = fade(dx), v = fade(dy), w = fade(dz);
    return mix(mix(mix(c000, c100, u), mix(c010, c110, u), v), mix(mix(c001, c101, u), mix(c011, c111, u), v), w);
}

double Noise::fbm(const V3& p, int octaves, double lacunarity, double gain) const {
    double sum = 0, amplitude = 1, norm = 0;
    V3 q = p;
    int period = period_;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * gradientWithPeriod(q, period);
        norm += amplitude;
        amplitude *= gain;
        q = q * lacunarity + V3(17.3, -5.1, 3.7);
        // The period scales with the coordinates, so a period of 8 at lacunarity 2 becomes 16 and
        // the finer octave still repeats over the same tile. The constant shift does not disturb
        // that.
        if (period > 0) period = static_cast<int>(std::lround(period * lacunarity));
    }
    // Dividing by the summed amplitudes keeps the range independent of the octave count, which
    // must be at least 1 or norm is 0.
    return sum / norm * 1.6;
}

double Noise::ridged(const V3& p, int octaves, double lacunarity, double gain) const {
    double sum = 0, amplitude = 1, norm = 0, weight = 1;
    V3 q = p;
    int period = period_;
    for (int o = 0; o < octaves; ++o) {
        // Zero crossings of the noise become crests of height 1.
        double n = clamp01(1.0 - std::fabs(gradientWithPeriod(q, period) * 1.4));
        // Squares n and scales it by the previous octave's weight, so fine detail gathers on
        // ridges: n = 0.8 at weight 1 gives 0.64, and the next weight is 0.96.
        n *= n * weight;
        weight = clamp01(n * 1.5);
        sum += amplitude * n;
        norm += amplitude;
        amplitude *= gain;
        q = q * lacunarity + V3(-9.2, 4.4, 12.9);
        if (period > 0) period = static_cast<int>(std::lround(period * lacunarity));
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
                // The hash takes wrapped x and y, but the point below is placed from the unwrapped
                // cell. Opposite tile edges thus share points and ids, while distances stay local.
                uint32_t h = hashInts(seed_ ^ 0xA511E9B3u, wrapped(cx, period_), wrapped(cy, period_), cz);
                V3 point(cx + ((h & 1023u) / 1023.0), cy + (((h >> 10) & 1023u) / 1023.0),
                         cz + (((h >> 20) & 1023u) / 1023.0));
                double d = length(point - p);
                if (d < out.f1) {
                    // The old nearest distance becomes the second nearest, so it must be saved
                    // before f1 is overwritten.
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
