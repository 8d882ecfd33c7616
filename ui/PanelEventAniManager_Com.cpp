/*
 * Puts a target at a uniform start scale and tweens it to an end scale in real time, with an
 * optional call on completion.
 */
#include "ui/PanelEventAniManager_Com.h"

#include "platform/core/Engine.h"
#include "platform/tween/TweenEngine.h"

void PanelEventAniManager_Com::SetScaleAnimation(pf::Transform* p_target, float p_startscale,
                                                 float p_endscale, float p_sec,
                                                 std::function<void()> p_callfn, pf::Ease p_easetype,
                                                 bool p_targetstop) {
    if (!p_target) return;
    auto& tweens = GetEngine().Module<pf::TweenEngine>();
    // Paused before the start scale is set, so an older tween cannot overwrite it.
    if (p_targetstop) tweens.Pause(&p_target->Object());
    // Shared by all targets: each call overwrites the previous call's scales.
    m_TempStartScaleVal = {p_startscale, p_startscale, p_startscale};
    m_TempEndScaleVal = {p_endscale, p_endscale, p_endscale};
    p_target->SetLocalScale(m_TempStartScaleVal);
    pf::Tween& tween =
        tweens.Scale(*p_target, m_TempEndScaleVal, p_sec).SetEase(p_easetype).SetRealTime(true);
    if (p_callfn) tween.OnComplete(std::move(p_callfn));
}
