// Draws a mesh: one of the built-in primitives or a model by resource path.
// Primitives are unit-sized about the origin: a cube and a sphere 1 across, a
// quad 1 x 1 in the xy plane facing -z, a plane 1 x 1 in the xz plane facing +y,
// a cylinder and a capsule 1 across and 2 high along y.
#pragma once

#include "platform/render/Renderer.h"

#include <string>

namespace pf {

enum class PrimitiveMesh { Cube, Sphere, Quad, Plane, Cylinder, Capsule };

class MeshRenderer : public Renderer {
public:
    void SetPrimitive(PrimitiveMesh mesh);
    // A model the front end loads by path; bounds as the model is authored.
    void SetModel(std::string resourcePath, const Bounds& localBounds);

    bool IsPrimitive() const { return m_ModelPath.empty(); }
    PrimitiveMesh Primitive() const { return m_Primitive; }
    const std::string& ModelPath() const { return m_ModelPath; }

    Bounds LocalBounds() const override { return m_Bounds; }

private:
    PrimitiveMesh m_Primitive = PrimitiveMesh::Cube;
    std::string m_ModelPath;
    Bounds m_Bounds{Vector3::Zero(), Vector3(0.5f, 0.5f, 0.5f)};
};

} // namespace pf
