/*
 * Plays the press animation of a button: OnStart stores the resting scale, and a press tweens from
 * it to a multiple of it.
 */
#include "ui/ButtonEventAni_Com.h"

#include "platform/core/Engine.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

void ButtonEventAni_Com::OnStart() {
    m_LinkButton = Object().Get<pf::Button>();
    m_ThisRectTrans = dynamic_cast<pf::RectTransform*>(&GetTransform());
    m_InitButtonScale = GetTransform().LocalScale();
}

void ButtonEventAni_Com::OnPointerDown(pf::PointerEventData&) {
    if (!IsActiveAndEnabled()) return;
    auto& tweens = GetEngine().Module<pf::TweenEngine>();
    tweens.Pause(&Object());
    // Starting from the resting scale keeps quick repeated presses from adding up.
    GetTransform().SetLocalScale(m_InitButtonScale);
    tweens.Scale(GetTransform(), m_InitButtonScale * m_ScaleSizeMulti, m_DurationSec)
        .SetEase(m_EaseType)
        .SetRealTime(true);
}
