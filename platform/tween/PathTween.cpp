/*
 * Moves a transform along a path fixed when the tween begins. Capture reads the current position,
 * builds the path and its span from it, and must run before Apply, which samples that path for
 * each eased value. Both choose local or world space by the same setting, so the captured start
 * and the written positions agree.
 */
#include "platform/tween/PathTween.h"

#include <utility>

namespace pf {

PathTween::PathTween(Transform& transform, std::vector<Vector3> points, float duration,
                     const PathSettings& settings)
    : Tween(TweenKind::Path, TweenTarget::Of(transform), duration), m_Transform(&transform),
      m_Points(std::move(points)), m_Settings(settings) {}

void PathTween::Capture() {
    const Vector3 start = m_Settings.local ? m_Transform->LocalPosition() : m_Transform->Position();
    std::vector<Vector3> through;
    through.reserve(m_Points.size() + 1);
    // The start becomes the first path point, so an empty point list still gives a one-point path
    // and a zero span.
    through.push_back(start);
    for (const Vector3& p : m_Points)
        through.push_back(IsRelative() ? start + p : p);
    m_Span = through.back() - start;
    m_Path = CurvePath::Through(m_Settings.kind, through);
}

void PathTween::Apply(float e, int increment) {
    // PointAt clamps, so an ease that overshoots rests at the path's end instead of passing it.
    Vector3 p = m_Path.PointAt(e);
    if (increment != 0) p += m_Span * static_cast<float>(increment);
    if (m_Settings.local)
        m_Transform->SetLocalPosition(p);
    else
        m_Transform->SetPosition(p);
    if (!m_Settings.orientToPath) return;
    const Vector3 dir = m_Path.DirectionAt(e);
    // Without a direction there is nothing to face, so the current rotation is left as it is.
    if (SqrMagnitude(dir) <= 0.0f) return;
    const Quaternion look = Quaternion::LookRotation(dir);
    if (m_Settings.local)
        m_Transform->SetLocalRotation(look);
    else
        m_Transform->SetRotation(look);
}

} // namespace pf
