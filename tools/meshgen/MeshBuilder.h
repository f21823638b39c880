// Collects parts into one mesh: merges equal positions and texture coordinates, drops degenerate
// triangles and gives every corner a normal, smooth across a part's gentle edges and hard across its
// creases.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "Geometry.h"
#include "Mesh.h"

namespace meshgen {

// A piece of surface in its own coordinates: corners carry a position and a texture coordinate.
// Triangles are counter-clockwise seen from outside.
struct Part {
    std::vector<V3> positions;
    std::vector<V2> texCoords;
    std::vector<std::array<uint32_t, 3>> triangles;

    uint32_t corner(V3 p, V2 uv) {
        positions.push_back(p);
        texCoords.push_back(uv);
        return uint32_t(positions.size() - 1);
    }
    void triangle(uint32_t a, uint32_t b, uint32_t c) { triangles.push_back({a, b, c}); }
    // Adds the triangle wound so that its front faces `outward`.
    void triangleFacing(uint32_t a, uint32_t b, uint32_t c, V3 outward);
    void append(const Part& other);
};

class MeshBuilder {
public:
    // Places the part with the frame; edges between faces that meet at more than creaseDegrees
    // stay hard. Mirroring frames keep the triangles front side out.
    void add(const Part& part, const Frame& frame = Frame(), double creaseDegrees = 40);
    // Adds a triangle with the normals given (for shapes whose exact normals are known).
    void addExact(const std::array<V3, 3>& p, const std::array<V2, 3>& uv, const std::array<V3, 3>& n);

    const Mesh& mesh() const { return mesh_; }

private:
    uint32_t positionIndex(V3 p);
    uint32_t texCoordIndex(V2 uv);

    Mesh mesh_;
    std::map<std::array<float, 3>, uint32_t> positionIndices_;
    std::map<std::array<float, 2>, uint32_t> texCoordIndices_;
};

// Twice the area of the triangle as it will be stored (in float), for the degeneracy test.
double storedDoubleArea(V3 a, V3 b, V3 c);

}  // namespace meshgen
