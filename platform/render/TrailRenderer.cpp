/*
 * Records the object's world positions in a queue, oldest at the front. OnLateFrame adds a point
 * when the object has moved far enough, then DropOld trims the expired ones.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/Engine.h"

namespace pf {

void TrailRenderer::SetTime(float seconds) {
    m_Time = seconds < 0.f ? 0.f : seconds;
    // Applies a shorter time at once instead of at the next late frame.
    DropOld(GetEngine().Clock().Time());
}

void TrailRenderer::SetWidths(float start, float end) {
    m_StartWidth = start;
    m_EndWidth = end;
}

void TrailRenderer::SetColors(const Color& start, const Color& end) {
    m_StartColor = start;
    m_EndColor = end;
}

void TrailRenderer::DropOld(float now) {
    // Points are in time order, so the loop can stop at the first one young enough. A time of zero
    // empties the trail.
    while (!m_Points.empty() && (m_Time <= 0.f || now - m_Points.front().time > m_Time))
        m_Points.pop_front();
}

void TrailRenderer::OnLateFrame() {
    const float now = GetEngine().Clock().Time();
    if (m_Emitting && m_Time > 0.f) {
        const Vector3 p = GetTransform().Position();
        // Measured from the last recorded point, not the last frame, so slow movement adds up
        // until it earns a point.
        if (m_Points.empty() || Distance(m_Points.back().position, p) >= m_MinVertexDistance)
            m_Points.push_back({p, now});
    }
    DropOld(now);
}

Bounds TrailRenderer::LocalBounds() const {
    // Trail points are in world space; give their box in the object's space.
    if (m_Points.empty()) return {};
    const Matrix4x4 toLocal = GetTransform().WorldToLocal();
    Bounds b(toLocal.MultiplyPoint3x4(m_Points.front().position), Vector3::Zero());
    for (const Point& p : m_Points)
        b.Encapsulate(toLocal.MultiplyPoint3x4(p.position));
    return b;
}

} // namespace pf
