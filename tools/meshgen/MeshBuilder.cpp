/*
 * Turns loose triangles into an indexed mesh. Positions and texture coordinates go through
 * separate maps keyed by their float values, so equal values share one table entry, while normals
 * are stored per corner. Parts take the longer route: placing, rounding, dropping slivers, then
 * smoothing over neighbouring faces. Triangles whose normals are already known go straight to the
 * tables. Successive calls add to the same mesh.
 */
#include "MeshBuilder.h"

#include <cmath>

namespace meshgen {

namespace {

std::array<float, 3> rounded(V3 p) { return {float(p.x), float(p.y), float(p.z)}; }

V3 fromFloat(const std::array<float, 3>& p) { return {p[0], p[1], p[2]}; }

// Below this (relative to the square of the triangle's longest edge) a triangle has no area to light.
constexpr double kMinShapeRatio = 1e-7;

// The limit grows with the square of the size, so the verdict does not depend on scale: with a
// longest edge of 2, a doubled area up to 4e-7 counts as nothing.
bool degenerate(V3 a, V3 b, V3 c) {
    double area2 = storedDoubleArea(a, b, c);
    double longest = std::fmax(length(b - a), std::fmax(length(c - b), length(a - c)));
    return longest == 0 || area2 <= kMinShapeRatio * longest * longest;
}

}  // namespace

// Rounds the corners before measuring, since points that differ in double can land on the same
// float and leave no area.
double storedDoubleArea(V3 a, V3 b, V3 c) {
    V3 fa = fromFloat(rounded(a)), fb = fromFloat(rounded(b)), fc = fromFloat(rounded(c));
    return length(cross(fb - fa, fc - fa));
}

void Part::triangleFacing(uint32_t a, uint32_t b, uint32_t c, V3 outward) {
    V3 n = cross(positions[b] - positions[a], positions[c] - positions[a]);
    if (dot(n, outward) < 0)
        triangle(a, c, b);
    else
        triangle(a, b, c);
}

// `other` must be a different part, because a vector cannot insert its own range into itself. The
// base is taken before the insert: with 10 corners present, the other's index 2 becomes 12.
void Part::append(const Part& other) {
    uint32_t base = uint32_t(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    texCoords.insert(texCoords.end(), other.texCoords.begin(), other.texCoords.end());
    for (auto t : other.triangles) triangles.push_back({t[0] + base, t[1] + base, t[2] + base});
}

uint32_t MeshBuilder::positionIndex(V3 p) {
    auto key = rounded(p);
    // The candidate index is the table size before the push, which is exactly where a new key
    // lands; a known key keeps its old index.
    auto [it, inserted] = positionIndices_.emplace(key, uint32_t(mesh_.positions.size()));
    if (inserted) mesh_.positions.push_back(key);
    return it->second;
}

uint32_t MeshBuilder::texCoordIndex(V2 uv) {
    std::array<float, 2> key{float(uv.u), float(uv.v)};
    auto [it, inserted] = texCoordIndices_.emplace(key, uint32_t(mesh_.texCoords.size()));
    if (inserted) mesh_.texCoords.push_back(key);
    return it->second;
}

void MeshBuilder::add(const Part& part, const Frame& frame, double creaseDegrees) {
    std::vector<V3> placed(part.positions.size());
    // Rounding here makes the area test, the normals and the map keys all work on the positions
    // that get stored.
    for (size_t i = 0; i < placed.size(); ++i) placed[i] = fromFloat(rounded(frame.point(part.positions[i])));
    bool flip = frame.mirrors();

    struct Face {
        std::array<uint32_t, 3> corner;
        V3 normal;  // area weighted
    };
    std::vector<Face> faces;
    for (auto t : part.triangles) {
        if (flip) std::swap(t[1], t[2]);
        V3 a = placed[t[0]], b = placed[t[1]], c = placed[t[2]];
        if (degenerate(a, b, c)) continue;
        faces.push_back({t, cross(b - a, c - a)});
    }

    // Faces around each stored position, so that corners on a texture seam still smooth together.
    std::map<std::array<float, 3>, std::vector<uint32_t>> around;
    for (uint32_t f = 0; f < faces.size(); ++f)
        for (uint32_t c : faces[f].corner) around[rounded(placed[c])].push_back(f);

    // Compared with the dot product of two unit normals; the default 40 degrees gives about 0.766.
    double cosCrease = std::cos(creaseDegrees * kPi / 180);
    for (const Face& face : faces) {
        MeshTriangle tri;
        V3 own = normalized(face.normal);
        for (int k = 0; k < 3; ++k) {
            uint32_t c = face.corner[k];
            V3 sum{};
            for (uint32_t g : around[rounded(placed[c])]) {
                if (dot(normalized(faces[g].normal), own) >= cosCrease) sum = sum + faces[g].normal;
            }
            V3 n = normalized(sum);
            // The sum can cancel out or turn away from the face when the crease angle is wide; the
            // face's own normal then stands in.
            if (dot(n, own) <= 0) n = own;
            tri.position[k] = positionIndex(placed[c]);
            tri.texCoord[k] = texCoordIndex(part.texCoords[c]);
            tri.normal[k] = {float(n.x), float(n.y), float(n.z)};
        }
        if (tri.position[0] == tri.position[1] || tri.position[1] == tri.position[2] ||
            tri.position[0] == tri.position[2])
            continue;
        mesh_.triangles.push_back(tri);
    }
}

void MeshBuilder::addExact(const std::array<V3, 3>& p, const std::array<V2, 3>& uv, const std::array<V3, 3>& n) {
    MeshTriangle tri;
    for (int k = 0; k < 3; ++k) {
        tri.position[k] = positionIndex(p[k]);
        tri.texCoord[k] = texCoordIndex(uv[k]);
        tri.normal[k] = {float(n[k].x), float(n[k].y), float(n[k].z)};
    }
    mesh_.triangles.push_back(tri);
}

}  // namespace meshgen
