// vantor_meshpreview MESH.dat OUT.png [--uv | --check]
// Draws a mesh file from four directions (front quarter, side, top, rear quarter) with its per-corner
// normals lit by one light and a checker laid out by its texture coordinates, so that shape, normals
// and texture layout can be looked at without the show. Faces seen from behind are drawn magenta,
// normals pointing away from the viewer on front faces cyan: both mean wrong winding or normals.
// With --uv it draws the texture coordinate layout instead (the square 0..1, v up); with --check it
// fails when any face is seen from behind.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "Geometry.h"
#include "MeshFromFile.h"

using namespace meshgen;

namespace {

// The three buffers describe the same pixels, row by row from the top of the picture. drawView
// sets current before each fill so that a pixel can be traced to its triangle; drawLayout leaves
// it at -1.
struct Image {
    int width, height;
    std::vector<uint8_t> rgb;
    std::vector<float> depth;
    std::vector<int> triangle;  // which triangle each pixel shows, -1 for none
    int current = -1;
    Image(int w, int h)
        : width(w), height(h), rgb(size_t(w) * h * 3, 0), depth(size_t(w) * h, 1e30f), triangle(size_t(w) * h, -1) {}
    // x and y must lie inside the image, which fill ensures by clipping. Channels of exactly 0 and
    // 1 become 0 and 255, the values main looks for when it counts marker pixels.
    void put(int x, int y, V3 c) {
        uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
        p[0] = uint8_t(clamp01(c.x) * 255);
        p[1] = uint8_t(clamp01(c.y) * 255);
        p[2] = uint8_t(clamp01(c.z) * 255);
    }
};

V3 checker(double u, double v) {
    double fu = u - std::floor(u), fv = v - std::floor(v);
    int cell = (int(std::floor(u * 16)) + int(std::floor(v * 16))) & 1;
    double k = cell ? 1.0 : 0.7;
    return V3{0.45 + 0.55 * fu, 0.45 + 0.55 * fv, 0.85} * k;
}

struct ScreenCorner {
    double x, y, z;  // pixels, depth along the view
    V3 normal;
    V2 uv;
};

template <class Shade>
void fill(Image& img, int x0, int y0, int w, int h, const ScreenCorner (&c)[3], Shade shade) {
    // Twice the signed area, positive when the corners run counter-clockwise with y up: (0,0),
    // (4,0), (0,4) gives 16, a front face. Triangles seen edge-on are dropped next, before
    // anything divides by it.
    double area = (c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[2].x - c[0].x) * (c[1].y - c[0].y);
    if (std::fabs(area) < 1e-12) return;
    bool front = area > 0;
    // Clipping to the given rectangle keeps one view from painting into its neighbour, and keeps
    // the buffer indices in range.
    int minX = std::max(x0, int(std::floor(std::min({c[0].x, c[1].x, c[2].x}))));
    int maxX = std::min(x0 + w - 1, int(std::ceil(std::max({c[0].x, c[1].x, c[2].x}))));
    int minY = std::max(y0, int(std::floor(std::min({c[0].y, c[1].y, c[2].y}))));
    int maxY = std::min(y0 + h - 1, int(std::ceil(std::max({c[0].y, c[1].y, c[2].y}))));
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            double px = x + 0.5, py = y + 0.5;
            // Dividing by the signed area makes all three weights positive inside the triangle for
            // either winding, so back faces are filled too and can show up as magenta.
            double w0 = ((c[1].x - px) * (c[2].y - py) - (c[2].x - px) * (c[1].y - py)) / area;
            double w1 = ((c[2].x - px) * (c[0].y - py) - (c[0].x - px) * (c[2].y - py)) / area;
            double w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            double z = w0 * c[0].z + w1 * c[1].z + w2 * c[2].z;
            // Screen y grows upwards but image rows are stored top first, hence the flip.
            size_t at = size_t(img.height - 1 - y) * img.width + x;
            if (z >= img.depth[at]) continue;
            img.depth[at] = float(z);
            img.triangle[at] = img.current;
            V3 n = normalized(c[0].normal * w0 + c[1].normal * w1 + c[2].normal * w2);
            V2 uv{w0 * c[0].uv.u + w1 * c[1].uv.u + w2 * c[2].uv.u, w0 * c[0].uv.v + w1 * c[1].uv.v + w2 * c[2].uv.v};
            img.put(x, img.height - 1 - y, shade(front, n, uv));
        }
    }
}

// Parallel projection around the centre of the bounding box, so depth and texture coordinates
// interpolate linearly across a face. Angles are in degrees; x0 and y0 are the lower left corner
// of the view.
void drawView(Image& img, int x0, int y0, int size, const Mesh& mesh, double yaw, double pitch) {
    V3 lo{1e30, 1e30, 1e30}, hi{-1e30, -1e30, -1e30};
    for (auto& p : mesh.positions) {
        lo = {std::min(lo.x, double(p[0])), std::min(lo.y, double(p[1])), std::min(lo.z, double(p[2]))};
        hi = {std::max(hi.x, double(p[0])), std::max(hi.y, double(p[1])), std::max(hi.z, double(p[2]))};
    }
    V3 centre = (lo + hi) * 0.5;
    double radius = 0;
    for (auto& p : mesh.positions) radius = std::max(radius, length(V3{p[0], p[1], p[2]} - centre));
    double ya = yaw * kPi / 180, pa = pitch * kPi / 180;
    // The viewer looks along `forward`, from the direction (yaw, pitch) towards the centre.
    V3 forward = -V3{std::cos(pa) * std::cos(ya), std::cos(pa) * std::sin(ya), std::sin(pa)};
    // Looking straight up or down, the cross product with z would vanish, so x takes over as the
    // up direction and the top view has +x pointing up the picture.
    V3 upWorld = std::fabs(forward.z) > 0.99 ? V3{1, 0, 0} : V3{0, 0, 1};
    V3 right = normalized(cross(forward, upWorld));
    V3 up = cross(right, forward);
    // The light is tied to the viewer, above and to the left, so all four views are lit alike.
    V3 light = normalized(-forward + right * -0.6 + up * 0.8);
    // The farthest vertex lands at 0.48 of the view size from its middle: 192 pixels of the
    // available 200 when size is 400. A mesh of zero radius divides by 1 instead.
    double scale = size * 0.48 / (radius > 0 ? radius : 1);
    auto shade = [&](bool front, V3 n, V2 uv) {
        if (!front) return V3{1, 0, 1};
        // The margin of 0.2 tolerates smooth normals that lean slightly away near the outline: a
        // dot product of -0.1 is still shaded, -0.3 turns cyan.
        if (dot(n, -forward) < -0.2) return V3{0, 1, 1};
        double l = 0.18 + 0.82 * std::max(0.0, dot(n, light));
        return checker(uv.u, uv.v) * l;
    };
    for (const auto& t : mesh.triangles) {
        img.current = int(&t - mesh.triangles.data());
        ScreenCorner c[3];
        for (int k = 0; k < 3; ++k) {
            const auto& p = mesh.positions[t.position[k]];
            V3 q = V3{p[0], p[1], p[2]} - centre;
            c[k].x = x0 + size * 0.5 + dot(q, right) * scale;
            c[k].y = y0 + size * 0.5 + dot(q, up) * scale;
            // Grows away from the viewer, so the smaller value wins the depth test in fill.
            c[k].z = dot(q, forward);
            c[k].normal = {t.normal[k][0], t.normal[k][1], t.normal[k][2]};
            const auto& uv = mesh.texCoords[t.texCoord[k]];
            c[k].uv = {uv[0], uv[1]};
        }
        fill(img, x0, y0, size, size, c, shade);
    }
}

void drawLayout(Image& img, const Mesh& mesh) {
    // Coordinates outside 0..1 are folded back, as the repeat wrap does.
    auto shade = [](bool, V3 n, V2) { return V3{0.5 + 0.5 * n.x, 0.5 + 0.5 * n.y, 0.5 + 0.5 * n.z}; };
    for (const auto& t : mesh.triangles) {
        ScreenCorner c[3];
        // The first corner sets a whole-number shift for all three, so the triangle keeps its
        // shape. A first corner at (1.25, -0.25) shifts by 1 and -1 and lands at (0.25, 0.75).
        double shiftU = std::floor(mesh.texCoords[t.texCoord[0]][0]), shiftV = std::floor(mesh.texCoords[t.texCoord[0]][1]);
        for (int k = 0; k < 3; ++k) {
            const auto& uv = mesh.texCoords[t.texCoord[k]];
            c[k].x = (uv[0] - shiftU) * img.width;
            c[k].y = (uv[1] - shiftV) * img.height;
            c[k].z = 0;
            c[k].normal = {t.normal[k][0], t.normal[k][1], t.normal[k][2]};
            c[k].uv = {uv[0], uv[1]};
        }
        // All corners have depth 0 and fill rejects equal depths, so without this reset the first
        // triangle would hide later ones that overlap it.
        std::fill(img.depth.begin(), img.depth.end(), 1e30f);
        fill(img, 0, 0, img.width, img.height, c, shade);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s MESH.dat OUT.png [--uv | --check]\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    vantor::MeshFile file;
    if (!vantor::readMeshFile(bytes.data(), bytes.size(), &file, &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const Mesh mesh = meshFromFile(file);
    bool layout = argc > 3 && std::strcmp(argv[3], "--uv") == 0;
    bool check = argc > 3 && std::strcmp(argv[3], "--check") == 0;
    const int size = 400;
    Image img(size * 2, size * 2);
    if (layout) {
        drawLayout(img, mesh);
    } else {
        // The y offset counts from the bottom, so the first two views form the upper row of the
        // picture.
        drawView(img, 0, size, size, mesh, 35, 25);      // front quarter, from above
        drawView(img, size, size, size, mesh, 90, 0);    // side
        drawView(img, 0, 0, size, mesh, 0, 90);          // top
        drawView(img, size, 0, size, mesh, 210, -20);    // rear quarter, from below
    }
    long backPixels = 0, awayPixels = 0;
    std::vector<int> backTriangles;
    // Counts the finished picture, so a back face hidden behind a nearer front face in all four
    // views goes unnoticed.
    for (size_t i = 0; i < img.rgb.size(); i += 3) {
        const uint8_t* p = &img.rgb[i];
        bool back = p[0] == 255 && p[1] == 0 && p[2] == 255;
        backPixels += back;
        if (back && backTriangles.size() < 3) backTriangles.push_back(img.triangle[i / 3]);
        awayPixels += p[0] == 0 && p[1] == 255 && p[2] == 255;
    }
    if (!layout) std::printf("%s: %ld back-facing pixels, %ld pixels with normals turned away\n", argv[1], backPixels, awayPixels);
    for (int k : backTriangles) {
        if (k < 0) continue;
        const auto& p = mesh.positions[mesh.triangles[size_t(k)].position[0]];
        std::printf("  seen from behind: triangle %d at (%.2f %.2f %.2f)\n", k, p[0], p[1], p[2]);
    }
    png_image png;
    // libpng's simplified interface expects the structure cleared, with its version set, before
    // the write call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = img.width;
    png.height = img.height;
    png.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&png, argv[2], 0, img.rgb.data(), img.width * 3, nullptr)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    // The picture is already written here, so a failed check still leaves it to look at.
    return check && backPixels > 0 ? 1 : 0;
}
