/*
 * Edits a polyline's points behind index checks and reports their box in the object's own space,
 * the form from which the base class's WorldBounds derives the world box.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Transform.h"

namespace pf {

void LineRenderer::SetPositionCount(int count) {
    m_Positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return {};
    return m_Positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= PositionCount()) return;
    m_Positions[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetWidths(float start, float end) {
    m_StartWidth = start;
    m_EndWidth = end;
}

void LineRenderer::SetColors(const Color& start, const Color& end) {
    m_StartColor = start;
    m_EndColor = end;
}

Bounds LineRenderer::LocalBounds() const {
    if (m_Positions.empty()) return {};
    // World-space points are brought into the object's space first; points that are already local
    // pass through unchanged.
    const Matrix4x4 toLocal = m_WorldSpace ? GetTransform().WorldToLocal() : Matrix4x4::Identity();
    // Seeded from the first point, not the origin, so the box doesn't stretch to a place the line
    // never visits.
    Bounds b(toLocal.MultiplyPoint3x4(m_Positions.front()), Vector3::Zero());
    for (const Vector3& p : m_Positions)
        b.Encapsulate(toLocal.MultiplyPoint3x4(p));
    return b;
}

} // namespace pf
