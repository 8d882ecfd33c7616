/*
 * Replaces the first material, leaving others in place, and builds the world box from the
 * LocalBounds a subclass supplies.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Transform.h"

namespace pf {

void Renderer::SetSharedMaterial(MaterialPtr material) {
    if (m_Materials.empty())
        m_Materials.push_back(std::move(material));
    else
        m_Materials.front() = std::move(material);
}

Bounds Renderer::WorldBounds() const {
    const Bounds local = LocalBounds();
    const Matrix4x4 m = GetTransform().LocalToWorld();
    const Vector3 lo = local.Min(), hi = local.Max();
    Bounds out(m.MultiplyPoint3x4(lo), Vector3::Zero());
    // Each bit of i picks low or high on one axis: 5 is high x, low y, high z. Corner 0 already
    // seeded the box.
    for (int i = 1; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        out.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return out;
}

} // namespace pf
