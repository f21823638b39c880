#pragma once
// Seeded 3D noise: gradient noise, fractal sums of it, ridged sums and cellular (Worley) distances.
// Planet maps sample it on the unit sphere, so they wrap in longitude and do not pinch at the poles;
// tileable pictures use a lattice period, so their edges meet.
#include <array>
#include <cstdint>

#include "Vec.h"

namespace texgen {

class Noise {
public:
    explicit Noise(uint32_t seed, int period = 0);

    // Gradient noise, roughly in [-1, 1].
    double gradient(const V3& p) const;
    // Fractal sum of octaves, roughly in [-1, 1].
    double fbm(const V3& p, int octaves, double lacunarity = 2.0, double gain = 0.5) const;
    // Ridged fractal sum in [0, 1]: sharp crests where the noise crosses zero.
    double ridged(const V3& p, int octaves, double lacunarity = 2.0, double gain = 0.5) const;

    struct Cells {
        double f1, f2;   // distances to the nearest and second nearest feature point
        uint32_t id;     // hash of the nearest point's cell
        V3 nearest;      // the nearest feature point
    };
    // Cellular distances, one feature point per lattice cell.
    Cells cells(const V3& p) const;

    uint32_t seed() const { return seed_; }

    // The lattice period that tileCoordinates is made for.
    static constexpr int kTilePeriod = 4;

private:
    double gradientWithPeriod(const V3& p, int period) const;
    uint32_t seed_;
    int period_;
    std::array<uint8_t, 256> permutation_;  // the lattice hash, shuffled by the seed
};

// Noise coordinates of pixel (x, y) of a w x h picture that tiles: the picture spans kTilePeriod
// lattice cells each way, so a Noise made with that period meets itself across the edges.
inline V3 tileCoordinates(int x, int y, int w, int h, double z) {
    return {x * double(Noise::kTilePeriod) / w, y * double(Noise::kTilePeriod) / h, z};
}

}  // namespace texgen
