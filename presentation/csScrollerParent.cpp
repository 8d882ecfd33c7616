/*
 * Holds a scrolling track's ends and speed, and answers distance and step-size questions about it.
 * OnWake reads both ends once, so moving the end objects later does not change the track.
 */
#include "presentation/csScrollerParent.h"

#include "foundation/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/log/EngineLog.h"

#include <cmath>
#include <numbers>

namespace {

bool OnAxis(eAxis axis, const pf::Vector3& p, float& out) {
    switch (axis) {
    case eAxis::x:
        out = p.x;
        return true;
    case eAxis::y:
        out = p.y;
        return true;
    case eAxis::z:
        out = p.z;
        return true;
    }
    return false;
}

} // namespace

void csScrollerParent::OnWake() {
    const pf::Transform* from = BeginTr.Get();
    const pf::Transform* to = EndTr.Get();
    if (!from || !to) {
        pf::EngineLog::Warning("csScrollerParent on " + Object().Name() + ": track ends not linked");
        // begin and end keep their field values here, which are 0 by default and give a length of
        // 0.
        return;
    }
    OnAxis(ScrollAxis, from->Position(), begin);
    OnAxis(ScrollAxis, to->Position(), end);
}

void csScrollerParent::OnFrame() {
    const pf::FrameClock& clock = GetEngine().Clock();
    const float dt = clock.DeltaTime();
    // The first frame is taken whole, later ones move a fifth of the way: 0.020 with a new 0.030
    // becomes 0.022.
    m_SmoothDelta = m_SmoothDelta == 0.f ? dt : m_SmoothDelta + (dt - m_SmoothDelta) * 0.2f;
    // The swing is added per drawn frame; a paused game (no game time) must not
    // drift the speed frame after frame.
    if (dt <= 0.f) return;
    // The phase advances 4 radians a second, so a full swing takes about 1.57 seconds.
    const float phase = std::fmod(clock.Time() * 4.f, 2.f * std::numbers::pi_v<float>);
    scrollSpeed += 0.25f * std::sin(phase);
}

float csScrollerParent::getDist() const {
    return std::fabs(end - begin);
}

float csScrollerParent::getCurrentPostion(const pf::Vector3& point) const {
    float at = 0.f;
    if (!OnAxis(ScrollAxis, point, at)) {
        Debug::Log("warn!");
        return 0.f;
    }
    // The sign is dropped: with begin at 10, points at 7 and 13 both give 3.
    return std::fabs(at - begin);
}

float csScrollerParent::Delta() const {
    // mode is static, so one change affects every track.
    if (mode >= -2 && mode <= 2) return GetEngine().Clock().DeltaTime();
    if (mode >= 3 && mode <= 5) return m_SmoothDelta;
    return 1.f / 30.f;
}
