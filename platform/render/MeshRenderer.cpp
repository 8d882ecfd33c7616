/*
 * Chooses between primitive and model and stores the bounds to match. An empty model path is what
 * marks a primitive, so SetPrimitive clears it.
 */
#include "platform/render/MeshRenderer.h"

namespace pf {

void MeshRenderer::SetPrimitive(PrimitiveMesh mesh) {
    m_Primitive = mesh;
    m_ModelPath.clear();
    switch (mesh) {
    case PrimitiveMesh::Cube:
    case PrimitiveMesh::Sphere:
        // Bounds takes half sizes here: 0.5 each way makes a box 1 across.
        m_Bounds = {Vector3::Zero(), {0.5f, 0.5f, 0.5f}};
        break;
    case PrimitiveMesh::Quad:
        m_Bounds = {Vector3::Zero(), {0.5f, 0.5f, 0.f}};
        break;
    case PrimitiveMesh::Plane:
        m_Bounds = {Vector3::Zero(), {0.5f, 0.f, 0.5f}};
        break;
    case PrimitiveMesh::Cylinder:
    case PrimitiveMesh::Capsule:
        m_Bounds = {Vector3::Zero(), {0.5f, 1.f, 0.5f}};
        break;
    }
}

// The path must not be empty, or IsPrimitive stays true.
void MeshRenderer::SetModel(std::string resourcePath, const Bounds& localBounds) {
    m_ModelPath = std::move(resourcePath);
    m_Bounds = localBounds;
}

} // namespace pf
