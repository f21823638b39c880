#pragma once
// Seeded 3D noise: gradient noise, fractal sums of it, ridged sums and cellular (Worley) distances.
// Planet maps sample it on the unit sphere, so they wrap in longitude and do not pinch at the poles;
// tileable pictures use a lattice period, so their edges meet.
#include <cstdint>

#include "Vec.h"

namespace texgen {

class Noise {
public:
    explicit Noise(uint32_t seed, int period = 0) : seed_(seed), period_(period) {}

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

private:
    int wrap(int i) const;
    uint32_t seed_;
    int period_;
};

}  // namespace texgen
