/*
 * Scales a panel between a small and a full multiple of its first recorded scale; both directions
 * pause the running tween, then start from a fixed size.
 */
#include "ui/PanelEventAni_Com.h"

#include "platform/core/Engine.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/RectTransform.h"

void PanelEventAni_Com::InitSetting() {
    // Records the scale once only. Recording again at the start of a pop-in would take 0.5 as the
    // base and shrink the next start to 0.25.
    if (m_ISInitSetting) return;
    m_ISInitSetting = true;
    m_ThisRectTrans = dynamic_cast<pf::RectTransform*>(&GetTransform());
    m_InitPanelUIScale = GetTransform().LocalScale();
}

void PanelEventAni_Com::ShowPanelUIAnimation() {
    InitSetting();
    auto& tweens = GetEngine().Module<pf::TweenEngine>();
    tweens.Pause(&Object());
    GetTransform().SetLocalScale(m_InitPanelUIScale * m_MinScaleSizeMulti);
    tweens.Scale(GetTransform(), m_InitPanelUIScale * m_MaxScaleSizeMulti, m_DurationSec)
        .SetEase(m_EaseType)
        .SetRealTime(true);
}

void PanelEventAni_Com::HidePanelUIAnimation() {
    InitSetting();
    auto& tweens = GetEngine().Module<pf::TweenEngine>();
    tweens.Pause(&Object());
    GetTransform().SetLocalScale(m_InitPanelUIScale * m_MaxScaleSizeMulti);
    tweens.Scale(GetTransform(), m_InitPanelUIScale * m_MinScaleSizeMulti, m_DurationSec)
        .SetEase(m_EaseType)
        .SetRealTime(true);
}
