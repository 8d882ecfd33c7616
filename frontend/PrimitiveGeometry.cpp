/*
 * Builds the vertices and triangle indices of a built-in shape in memory, with no GL calls.
 * BuildPrimitive picks the shape, and the helpers append flat faces, lathed walls, caps and domes
 * to one shared MeshData. Each helper numbers its triangles from the vertices it added itself, so
 * parts can be joined in any order. The helpers do not agree on winding. OrientOutwards settles it
 * at the end from the vertex normals, so those must point outwards.
 */
#include "frontend/PrimitiveGeometry.h"

#include "platform/math/MathUtil.h"
#include "platform/math/Vector3.h"

#include <cmath>

namespace fe {
namespace {

using pf::Vector3;

// A ring has 33 vertices for 32 slices: the last repeats the position of the first with u = 1
// instead of 0. Sharing one vertex would run the whole texture backwards across the last slice.
constexpr int kSlices = 32; // around the y axis
constexpr int kStacks = 16; // pole to pole of a sphere

std::uint32_t AddVertex(MeshData& m, const Vector3& p, const Vector3& n, float u, float v) {
    m.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {u, v}});
    return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

// A flat face: centre, the axes that point right and up as seen from the front.
void AddFace(MeshData& m, const Vector3& centre, const Vector3& right, const Vector3& up,
             const Vector3& normal) {
    // right and up are half the face's size, so half-unit axes give a face 1 across. The corners
    // go round the edge from the lower left, and both triangles share the diagonal a-c.
    const std::uint32_t a = AddVertex(m, centre - right - up, normal, 0.f, 0.f);
    const std::uint32_t b = AddVertex(m, centre - right + up, normal, 0.f, 1.f);
    const std::uint32_t c = AddVertex(m, centre + right + up, normal, 1.f, 1.f);
    const std::uint32_t d = AddVertex(m, centre + right - up, normal, 1.f, 0.f);
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// A grid of rows x (kSlices + 1) vertices around the y axis; point(ring, slice)
// gives position and normal.
template <class F> void AddLathe(MeshData& m, int rings, float v0, float v1, F&& point) {
    // The mesh may already hold other parts, such as a capsule's wall before its domes, so the
    // indices start from here and not from 0.
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= kSlices; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(kSlices);
            Vector3 p, n;
            point(t, u * 2.f * pf::kPi, p, n);
            AddVertex(m, p, n, u, v0 + (v1 - v0) * t);
        }
    }
    const auto row = static_cast<std::uint32_t>(kSlices + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < kSlices; ++s) {
            // With base 0, ring 1 and slice 2 this is 33 + 2 = 35. Its cell has the corners 35,
            // 68, 69 and 36, split along 35-69.
            const std::uint32_t a =
                base + static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
            m.indices.insert(m.indices.end(), {a, a + row, a + row + 1, a, a + row + 1, a + 1});
        }
}

// The rim gets vertices of its own, because the wall's vertices at the same places carry sideways
// normals and would shade the flat end as if it were round.
void AddCap(MeshData& m, float y, float radius, const Vector3& normal) {
    const std::uint32_t centre = AddVertex(m, {0.f, y, 0.f}, normal, 0.5f, 0.5f);
    for (int s = 0; s <= kSlices; ++s) {
        const float a = static_cast<float>(s) / static_cast<float>(kSlices) * 2.f * pf::kPi;
        AddVertex(m, {radius * std::cos(a), y, radius * std::sin(a)}, normal, 0.5f + 0.5f * std::cos(a),
                  0.5f + 0.5f * std::sin(a));
    }
    // The rim starts right after the centre, so the last slice, s = 31, uses centre + 32 and
    // centre + 33, the last rim vertex.
    for (int s = 0; s < kSlices; ++s)
        m.indices.insert(m.indices.end(), {centre, centre + 1 + static_cast<std::uint32_t>(s),
                                           centre + 2 + static_cast<std::uint32_t>(s)});
}

// A half sphere of radius r about (0, cy, 0): t runs from the equator (0) to the pole (1).
void AddDome(MeshData& m, float cy, float radius, bool top, float v0, float v1) {
    // The bottom dome runs its rings downwards where the top one runs upwards, which mirrors its
    // winding; it relies on OrientOutwards to turn it.
    AddLathe(m, kStacks / 2, v0, v1, [&](float t, float a, Vector3& p, Vector3& n) {
        const float polar = t * 0.5f * pf::kPi;
        const float ring = std::cos(polar);
        const float h = std::sin(polar) * (top ? 1.f : -1.f);
        n = {ring * std::cos(a), h, ring * std::sin(a)};
        p = {radius * n.x, cy + radius * n.y, radius * n.z};
    });
}

// Turns every triangle whose winding disagrees with its vertex normals.
void OrientOutwards(MeshData& m) {
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        auto pos = [&](std::uint32_t k) {
            const auto& v = m.vertices[k];
            return Vector3{v.position[0], v.position[1], v.position[2]};
        };
        auto nrm = [&](std::uint32_t k) {
            const auto& v = m.vertices[k];
            return Vector3{v.normal[0], v.normal[1], v.normal[2]};
        };
        const std::uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        const Vector3 face = pf::Cross(pos(b) - pos(a), pos(c) - pos(a));
        // The three normals are summed so that a curved triangle is judged by its average
        // direction. For the quad, face is (0, 0, -1) and the sum (0, 0, -3); the product is 3 and
        // the order stays. A triangle without area gives 0 and is left alone.
        if (pf::Dot(face, nrm(a) + nrm(b) + nrm(c)) < 0.f) std::swap(m.indices[i + 1], m.indices[i + 2]);
    }
}

MeshData Cube() {
    MeshData m;
    // Half axes, for a cube 1 across. The six faces share no corners, 24 vertices in all, since
    // each corner needs a different normal per face.
    const Vector3 x{0.5f, 0.f, 0.f}, y{0.f, 0.5f, 0.f}, z{0.f, 0.f, 0.5f};
    // Right and up as a viewer outside each face sees them (left-handed world).
    AddFace(m, z * -1.f, x, y, {0.f, 0.f, -1.f});
    AddFace(m, z, x * -1.f, y, {0.f, 0.f, 1.f});
    AddFace(m, x, z, y, {1.f, 0.f, 0.f});
    AddFace(m, x * -1.f, z * -1.f, y, {-1.f, 0.f, 0.f});
    AddFace(m, y, x, z, {0.f, 1.f, 0.f});
    AddFace(m, y * -1.f, x, z * -1.f, {0.f, -1.f, 0.f});
    return m;
}

MeshData Sphere() {
    MeshData m;
    // All vertices of the first and last ring meet in a pole but keep their own u.
    AddLathe(m, kStacks, 0.f, 1.f, [](float t, float a, Vector3& p, Vector3& n) {
        const float polar = (1.f - t) * pf::kPi; // from the south pole up
        n = {std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a)};
        p = n * 0.5f;
    });
    return m;
}

MeshData Cylinder() {
    MeshData m;
    AddLathe(m, 1, 0.f, 1.f, [](float t, float a, Vector3& p, Vector3& n) {
        n = {std::cos(a), 0.f, std::sin(a)};
        p = {0.5f * n.x, -1.f + 2.f * t, 0.5f * n.z};
    });
    AddCap(m, 1.f, 0.5f, {0.f, 1.f, 0.f});
    AddCap(m, -1.f, 0.5f, {0.f, -1.f, 0.f});
    return m;
}

MeshData Capsule() {
    MeshData m;
    // The wall covers y from -0.5 to 0.5 and each dome adds 0.5, 2 in all. The wall takes the
    // middle half of v.
    AddLathe(m, 1, 0.25f, 0.75f, [](float t, float a, Vector3& p, Vector3& n) {
        n = {std::cos(a), 0.f, std::sin(a)};
        p = {0.5f * n.x, -0.5f + t, 0.5f * n.z};
    });
    AddDome(m, 0.5f, 0.5f, true, 0.75f, 1.f);
    // v falls from 0.25 at the equator to 0 at the pole, so it meets the wall's lower edge without
    // a jump.
    AddDome(m, -0.5f, 0.5f, false, 0.25f, 0.f);
    return m;
}

} // namespace

MeshData BuildPrimitive(pf::PrimitiveMesh mesh) {
    MeshData m;
    switch (mesh) {
    case pf::PrimitiveMesh::Cube:
        m = Cube();
        break;
    case pf::PrimitiveMesh::Sphere:
        m = Sphere();
        break;
    case pf::PrimitiveMesh::Quad:
        AddFace(m, {}, {0.5f, 0.f, 0.f}, {0.f, 0.5f, 0.f}, {0.f, 0.f, -1.f});
        break;
    case pf::PrimitiveMesh::Plane:
        AddFace(m, {}, {0.5f, 0.f, 0.f}, {0.f, 0.f, 0.5f}, {0.f, 1.f, 0.f});
        break;
    case pf::PrimitiveMesh::Cylinder:
        m = Cylinder();
        break;
    case pf::PrimitiveMesh::Capsule:
        m = Capsule();
        break;
    }
    OrientOutwards(m);
    return m;
}

} // namespace fe
