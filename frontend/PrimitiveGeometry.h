// Vertex data of the built-in primitive meshes, in the sizes MeshRenderer
// documents: a cube and a sphere 1 across, a quad 1 x 1 in the xy plane facing
// -z, a plane 1 x 1 in the xz plane facing +y, a cylinder and a capsule 1
// across and 2 high. Triangles wind so that (b - a) x (c - a) points out of the
// surface, and texture coordinates run 0..1 across each face as seen from the
// front.
#pragma once

#include "platform/render/MeshRenderer.h"

#include <cstdint>
#include <vector>

namespace fe {

struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices; // triangles
};

MeshData BuildPrimitive(pf::PrimitiveMesh mesh);

} // namespace fe
