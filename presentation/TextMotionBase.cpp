/*
 * Plays one showing of a score text: waking records the full scale, Run restarts both tweens from
 * it, and the move's end deactivates the object, which makes OnDisabled kill tweens still bound to
 * it.
 */
#include "presentation/TextMotionBase.h"

#include "foundation/Debug.h"
#include "platform/core/Engine.h"
#include "platform/tween/TweenEngine.h"
#include "presentation/csFadeTextMesh.h"

void TextMotionBase::OnWake() {
    if (!csText) csText = Object().Get<csFadeTextMesh>();
    vInitPos = GetTransform().LocalPosition();
    vInitScale = GetTransform().LocalScale();
    Debug::Log("init pos / scale : ", vInitPos, vInitScale);
}

void TextMotionBase::Run() {
    pf::Transform& t = GetTransform();
    auto& tweens = GetEngine().Module<pf::TweenEngine>();
    // A reused copy: the last run's end would switch this one off mid-way.
    m_Move.Kill();
    m_Grow.Kill();
    t.SetLocalScale(vInitScale * 0.01f);
    // The move is relative to where the object stands now, so a caller places it before Run; a
    // start of 2 with a distance of 3 ends at 5 after 0.5 + 0.5 = 1 s.
    const pf::Vector3 at = t.LocalPosition();
    const float start = m_Axis == pf::TweenAxis::X ? at.x : (m_Axis == pf::TweenAxis::Y ? at.y : at.z);
    m_Move = tweens.LocalMoveAxis(t, m_Axis, start + MoveDistance(), fTimeMove + fTimeDelay)
                 .SetEase(pf::Ease::Linear)
                 .OnComplete([this] { Object().SetActive(false); });
    m_Grow = tweens.Scale(t, vInitScale * m_ScaleFactor, fTimeDelay).SetEase(pf::Ease::OutElastic);
}

void TextMotionBase::OnDisabled() {
    GetEngine().Module<pf::TweenEngine>().Kill(&Object());
}
