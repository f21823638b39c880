/*
 * Maps pixels of an equirectangular picture to unit directions and paints through that mapping.
 * paintSphere asks its painter for a colour per pixel, then evens out the rows at the poles.
 * splatOnSphere adds a round spot to what is already there, so it comes after painting, and
 * settlePoles has to run again after the last spot.
 */
#include "SphereMap.h"

#include <algorithm>
#include <cmath>

namespace texgen {

// Samples pixel centres, so no pixel lies exactly on a pole or the seam. In a 4 x 2 picture pixel
// (0, 0) is longitude -135, latitude 45 degrees.
V3 directionOfPixel(int x, int y, int width, int height) {
    double lon = ((x + 0.5) / width) * 2 * kPi - kPi;
    double lat = kPi / 2 - ((y + 0.5) / height) * kPi;
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

// The sphere mesh gives each pole corner one texture coordinate out of the whole first (or last) row,
// so those rows are made one colour: the first and last row become their mean, the next ones ease
// into the picture.
void settlePoles(Image& image) {
    // Half the height at most, so the two ends do not overlap.
    const int rows = std::min(8, image.height / 2);  // one JPEG block, so its coding keeps the row even
    for (int end = 0; end < 2; ++end)
        for (int k = 0; k < rows; ++k) {
            int y = end == 0 ? k : image.height - 1 - k;
            double mean[4] = {0, 0, 0, 0};
            for (int x = 0; x < image.width; ++x)
                for (int c = 0; c < 4; ++c) mean[c] += image.at(x, y)[c];
            // With 8 rows, keep is 0 at the edge, 0.25 at k = 4 and about 0.77 at k = 7.
            double keep = std::pow(static_cast<double>(k) / rows, 2.0);
            for (int x = 0; x < image.width; ++x)
                for (int c = 0; c < 4; ++c) {
                    float* p = image.at(x, y);
                    p[c] = static_cast<float>(mean[c] / image.width * (1 - keep) + p[c] * keep);
                }
        }
}

void paintSphere(Image& image, const std::function<V3(const V3&)>& painter) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) image.set(x, y, painter(directionOfPixel(x, y, image.width, image.height)));
    settlePoles(image);
}

// direction must have unit length and radius is in radians.
void splatOnSphere(Image& image, const V3& direction, double radius, const V3& colour) {
    double lat = std::asin(std::max(-1.0, std::min(1.0, direction.z)));
    double lon = std::atan2(direction.y, direction.x);
    // At three radii the spot is down to exp(-9), about 0.01%.
    double reach = radius * 3.0;
    double rowsPerRadian = image.height / kPi, colsPerRadian = image.width / (2 * kPi);
    int y0 = static_cast<int>(std::floor((kPi / 2 - lat - reach) * rowsPerRadian));
    int y1 = static_cast<int>(std::ceil((kPi / 2 - lat + reach) * rowsPerRadian));
    double coslat = std::cos(lat);
    // Meridians converge, so a spot widens in columns with latitude, about twofold at 60 degrees.
    // Close to a pole it may touch every longitude.
    double lonReach = coslat > reach ? std::asin(std::min(1.0, std::sin(reach) / coslat)) : kPi;
    int xc = static_cast<int>(std::floor((lon + kPi) * colsPerRadian));
    int xr = static_cast<int>(std::ceil(lonReach * colsPerRadian)) + 1;
    // Visits each column once; a wrapped range wider than the picture would add light twice.
    bool allColumns = 2 * xr + 1 >= image.width;
    int first = allColumns ? 0 : xc - xr, last = allColumns ? image.width - 1 : xc + xr;
    for (int y = std::max(0, y0); y <= std::min(image.height - 1, y1); ++y)
        for (int column = first; column <= last; ++column) {
            int x = (column % image.width + image.width) % image.width;
            V3 d = directionOfPixel(x, y, image.width, image.height);
            double c = std::max(-1.0, std::min(1.0, dot(d, direction)));
            double angle = std::acos(c);
            // Trims the box of rows and columns to a circle on the sphere.
            if (angle > reach) continue;
            double w = std::exp(-(angle * angle) / (radius * radius));
            image.add(x, y, colour * w);
        }
}

}  // namespace texgen
