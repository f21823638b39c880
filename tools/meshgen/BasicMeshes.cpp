// The two meshes every object file loads: the planet sphere and the backdrop cube.
#include "MeshCatalogue.h"
#include "Shapes.h"

namespace meshgen {

Mesh makeSphere() {
    Geodesic g = geodesicSphere(3);
    MeshBuilder out;
    for (auto t : g.triangles) {
        std::array<V3, 3> p{g.points[t[0]], g.points[t[1]], g.points[t[2]]};
        out.addExact(p, equirectangular(p), p);
    }
    return out.mesh();
}

// Seen from inside, every face shows one whole tile of the backdrop, upright and unmirrored. The
// three pairs of opposite faces look at windows offset by part of a tile, so neighbouring faces never
// repeat the same stars (backdrop pictures must therefore tile). Lighting is off for backdrops; the
// normals point inwards, at the viewer.
Mesh makeEnvironmentBox() {
    struct Face {
        V3 outward, up;
        V2 offset;
    };
    const Face faces[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0}},       {{-1, 0, 0}, {0, 1, 0}, {0, 0}},
        {{0, 1, 0}, {0, 0, -1}, {0.5, 0.5}},  {{0, -1, 0}, {0, 0, 1}, {0.5, 0.5}},
        {{0, 0, 1}, {0, 1, 0}, {0.25, 0.75}}, {{0, 0, -1}, {0, 1, 0}, {0.25, 0.75}},
    };
    MeshBuilder out;
    for (const Face& f : faces) {
        V3 right = cross(f.outward, f.up);
        auto corner = [&](double s, double t) { return f.outward * 0.5 + right * (s - 0.5) + f.up * (t - 0.5); };
        auto uv = [&](double s, double t) { return V2{f.offset.u + s, f.offset.v + t}; };
        V3 n = -f.outward;
        out.addExact({corner(0, 0), corner(1, 0), corner(1, 1)}, {uv(0, 0), uv(1, 0), uv(1, 1)}, {n, n, n});
        out.addExact({corner(0, 0), corner(1, 1), corner(0, 1)}, {uv(0, 0), uv(1, 1), uv(0, 1)}, {n, n, n});
    }
    return out.mesh();
}

}  // namespace meshgen
