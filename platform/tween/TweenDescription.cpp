/*
 * Builds a tween from the component's settings through the engine module and keeps only a weak
 * handle to it. Play is the main way in: it creates, resumes or restarts depending on what that
 * handle still reaches.
 */
#include "platform/tween/TweenDescription.h"

#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"

namespace pf {

TweenHandle TweenDescription::CreateTween() {
    // While a tween is alive, later edits to the settings do not reach it; they count once it is
    // killed and the handle reads empty.
    if (m_Tween) return m_Tween;
    TweenEngine& tweens = GetEngine().Module<TweenEngine>();
    Transform& t = GetTransform();
    Tween* tween = nullptr;
    switch (motion) {
    case Motion::Move:
        tween = &tweens.Move(t, endValue, duration);
        break;
    case Motion::LocalMove:
        tween = &tweens.LocalMove(t, endValue, duration);
        break;
    case Motion::Scale:
        tween = &tweens.Scale(t, endValue, duration);
        break;
    case Motion::Rotate:
        tween = &tweens.Rotate(t, endValue, duration);
        break;
    case Motion::LocalRotate:
        tween = &tweens.LocalRotate(t, endValue, duration);
        break;
    case Motion::Tint:
    case Motion::Fade:
        if (!getColor || !setColor) {
            // m_Tween stays empty, so a later Play tries again.
            EngineLog::Warning("TweenDescription: no colour target on " + Name());
            return {};
        }
        tween = motion == Motion::Tint ? &tweens.Tint(colorTarget, getColor, setColor, endColor, duration)
                                       : &tweens.Fade(colorTarget, getColor, setColor, endColor.a, duration);
        break;
    }
    tween->SetEase(ease)
        .SetDelay(delay)
        .SetLoops(loops, loopMode)
        .SetRelative(relative)
        .SetRealTime(realTime);
    tween->SetAutoKill(autoKill);
    // Must follow SetRelative, because From() reads that flag and applies the start value at once.
    if (from) tween->From();
    m_Tween = *tween;
    return m_Tween;
}

void TweenDescription::Play() {
    Tween* t = m_Tween.Get();
    // A new tween plays from creation, so no Play call is needed. With auto-kill on, a completed
    // tween also lands here and is built afresh.
    if (!t) {
        CreateTween();
        return;
    }
    if (t->IsComplete())
        t->Restart();
    else
        t->Play();
}

void TweenDescription::OnStart() {
    if (autoPlay) Play();
}

} // namespace pf
