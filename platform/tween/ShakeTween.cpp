/*
 * Shakes a transform by steering it through a prepared list of offsets around a remembered pose.
 * Capture stores the rest pose and draws the offsets, so the randomness is used up front and Apply
 * only interpolates. The end of the run and a kill both go through Restore, which writes the
 * stored pose back. Capture has to come first, since Apply and Restore rely on what it saved.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

namespace pf {
namespace {

// A unit vector at right angles to d (d is a unit vector).
Vector3 Perpendicular(const Vector3& d) {
    Vector3 p = Cross(d, Vector3::Up());
    // When d points almost straight up or down the first cross product nearly vanishes and has no
    // dependable direction, so another reference axis is used.
    if (SqrMagnitude(p) < 1e-6f) p = Cross(d, Vector3::Right());
    return Normalized(p);
}

} // namespace

ShakeTween::ShakeTween(Transform& transform, Channel channel, float duration, const ShakeSettings& settings,
                       Random& random)
    : Tween(TweenKind::Shake, TweenTarget::Of(transform), duration), m_Transform(&transform),
      m_Channel(channel), m_Settings(settings), m_Random(random) {
    // Progress is spread evenly over the offsets, so a linear default gives each the same time;
    // another ease would bunch them.
    SetDefaultEase(Ease::Linear);
    m_Settings.vibrato = std::max(1, m_Settings.vibrato);
    m_Settings.randomness = Clamp(m_Settings.randomness, 0.0f, 180.0f);
}

void ShakeTween::Capture() {
    m_RestPosition = m_Transform->LocalPosition();
    m_RestRotation = m_Transform->LocalRotation();
    BuildOffsets();
}

void ShakeTween::BuildOffsets() {
    // Vibrato times duration, at least one: 10 per second over 0.5 s gives 5 offsets, plus the
    // closing zero.
    const int count = std::max(1, static_cast<int>(std::lround(m_Settings.vibrato * Duration())));
    m_Offsets.clear();
    m_Offsets.reserve(static_cast<std::size_t>(count) + 1);
    Vector3 dir = m_Random.OnUnitSphere();
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            // Swing back the other way, turned aside by up to `randomness`.
            const Vector3 back = -dir;
            const Vector3 side = Perpendicular(back);
            // Spinning the side vector around `back` picks a random tilt axis; the second draw
            // sets how far to tilt. The order of these draws matters, because a change alters what
            // a given seed produces.
            const float spin = m_Random.Range(0.0f, 360.0f);
            const Vector3 axis = Quaternion::AngleAxis(spin, back) * side;
            dir = Normalized(Quaternion::AngleAxis(m_Random.Range(0.0f, m_Settings.randomness), axis) * back);
        }
        // Full strength at the first offset, then even steps down: with five offsets 1, 0.8, 0.6,
        // 0.4, 0.2.
        const float fade =
            m_Settings.fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        m_Offsets.push_back(Scale(dir, m_Settings.strength) * fade);
    }
    m_Offsets.push_back(Vector3::Zero());
}

void ShakeTween::Apply(float e, int increment) {
    // The ends restore the stored pose itself, leaving no rounding residue. The empty test also
    // protects the size() - 1 below from wrapping.
    if (e <= 0.0f || e >= 1.0f || m_Offsets.empty()) {
        Restore();
        return;
    }
    // Equal time to each offset, from the rest pose through them and back.
    const float x = e * static_cast<float>(m_Offsets.size());
    // With six entries, e = 0.25 gives x = 1.5: halfway from offset 0 to offset 1. The cap covers
    // a product that rounds up to the size.
    const std::size_t i = std::min(static_cast<std::size_t>(x), m_Offsets.size() - 1);
    const Vector3 from = i == 0 ? Vector3::Zero() : m_Offsets[i - 1];
    const Vector3 offset = LerpUnclamped(from, m_Offsets[i], x - static_cast<float>(i));
    if (m_Channel == Channel::Position)
        m_Transform->SetLocalPosition(m_RestPosition + offset);
    else
        m_Transform->SetLocalRotation(m_RestRotation * Quaternion::Euler(offset));
}

void ShakeTween::OnKilled() {
    // Before the start no rest pose has been captured, and restoring would overwrite the transform
    // with the members' initial values.
    if (HasStarted()) Restore();
}

void ShakeTween::Restore() {
    if (m_Channel == Channel::Position)
        m_Transform->SetLocalPosition(m_RestPosition);
    else
        m_Transform->SetLocalRotation(m_RestRotation);
}

} // namespace pf
