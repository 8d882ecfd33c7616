/*
 * Turns elapsed time into a loop number and a progress from 0 to 1, eases that progress and passes
 * it to the subclass's Apply. The engine drives this through Advance, which uses up the delay,
 * calls Begin once to read the start values, then applies each step and fires callbacks until
 * Finish. Kill with complete set jumps straight to the same end. Callbacks may kill the tween
 * midway, so Advance reads m_Killed again between them.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <utility>

namespace pf {
namespace {
// Float frame times summed in double can fall a hair short of a loop's end;
// this much short still counts as reaching it.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

Tween::Tween(TweenKind kind, TweenTarget target, float duration)
    : m_Kind(kind), m_Target(std::move(target)), m_Duration(duration > 0.f ? duration : 0.f) {}

// Eased prefers a curve over the named ease, so an earlier curve has to be cleared here.
Tween& Tween::SetEase(Ease ease) {
    m_Ease = ease;
    m_Curve = nullptr;
    return *this;
}

Tween& Tween::SetEase(EaseCurve curve) {
    m_Curve = std::move(curve);
    return *this;
}

// Starts the wait again at its full new length; ignored once the tween has begun.
Tween& Tween::SetDelay(float seconds) {
    if (!m_Started) {
        m_Delay = seconds > 0.f ? seconds : 0.f;
        m_DelayLeft = m_Delay;
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopMode mode) {
    m_Loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    m_LoopMode = mode;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    m_Relative = relative;
    return *this;
}

Tween& Tween::From() {
    return From(m_Relative);
}

// Setting m_Captured makes Begin skip Capture, so the start taken here is kept.
Tween& Tween::From(bool relative) {
    if (!m_Started && !m_Killed && CaptureFrom(relative)) m_Captured = true;
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    m_RealTime = realTime;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    m_TimeScale = scale > 0.f ? scale : 0.f;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    m_AutoKill = autoKill;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    m_OnStart.Add(std::move(fn));
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    m_OnUpdate.Add(std::move(fn));
    return *this;
}
Tween& Tween::OnLoopComplete(std::function<void()> fn) {
    m_OnLoopComplete.Add(std::move(fn));
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    m_OnComplete.Add(std::move(fn));
    return *this;
}

void Tween::Kill(bool complete) {
    if (m_Killed) return;
    if (m_Target.IsGone()) {
        KillSilently();
        return;
    }
    if (m_Completing) {
        // From inside its own completion: the remaining completion callbacks still run.
        if (!complete) End();
        return;
    }
    if (!complete || m_Complete) {
        if (!m_Complete) OnKilled();
        End();
        return;
    }
    // Jump to the end: of the last loop, or of the current one when endless.
    m_Completing = true;
    // A tween still in its delay has read no start values yet. Begin is not called, so OnStart
    // does not fire on this path.
    if (!m_Captured) {
        Capture();
        m_Captured = true;
    }
    m_Started = true;
    // With 5 loops and 2 done, last is 4 and m_Cycle becomes 5, yet loop-complete fires once.
    // Endless with 2 done, last is 2, the loop under way.
    const int last = m_Loops > 0 ? m_Loops - 1 : m_Cycle;
    ApplyAt(last, 1.0f);
    m_Cycle = last + 1;
    FireLoopCompletes(1);
    m_Complete = true;
    m_OnComplete.Fire([] { return false; });
    m_Completing = false;
    // Ends the tween even with auto-kill off, unlike Finish.
    End();
}

// Captured start values are kept and m_Started stays set, so a tween that has begun does not fire
// OnStart again.
void Tween::Restart(bool includeDelay) {
    if (m_Killed) return;
    if (m_Captured && !m_Target.IsGone()) ApplyAt(0, 0.0f);
    m_Cycle = 0;
    m_Elapsed = 0;
    m_DelayLeft = includeDelay ? m_Delay : 0.0;
    m_Complete = false;
    m_Playing = true;
}

void Tween::Begin() {
    m_Started = true;
    if (!m_Captured) {
        Capture();
        m_Captured = true;
    }
    m_OnStart.Fire([this] { return m_Killed; });
}

float Tween::Eased(float t) const {
    // Both ends bypass the curve, so they are exact whatever it returns there. The negated test
    // also sends NaN to 0.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return m_Curve ? m_Curve(t) : EaseValue(m_Ease, t);
}

void Tween::ApplyAt(int cycle, float t) {
    // A two-loop yoyo ends on cycle 1 with t = 1, which becomes Eased(0), the start value.
    const bool back = m_LoopMode == LoopMode::Yoyo && (cycle & 1) != 0;
    const float e = back ? Eased(1.0f - t) : Eased(t);
    Apply(e, m_LoopMode == LoopMode::Incremental ? cycle : 0);
}

void Tween::FireLoopCompletes(int count) {
    for (int i = 0; i < count && !m_Killed; ++i)
        m_OnLoopComplete.Fire([this] { return m_Killed; });
}

void Tween::Advance(float delta) {
    if (m_Killed || m_Complete || !m_Playing) return;
    double step = static_cast<double>(delta) * m_TimeScale;
    // A zero step does not return early: with no delay left, the tween still begins and updates.
    if (!(step > 0.0)) step = 0.0;
    if (m_DelayLeft > 0.0) {
        m_DelayLeft -= step;
        if (m_DelayLeft > kTimeEpsilon) return;
        // Overshoot goes into the first loop: with 0.25 left and a step of 0.4, 0.15 carries over.
        step = m_DelayLeft < 0.0 ? -m_DelayLeft : 0.0;
        m_DelayLeft = 0.0;
    }
    if (!m_Started) {
        Begin();
        if (m_Killed) return;
    }
    m_Elapsed += step;

    int cyclesNow;
    float t;
    if (m_Duration <= 0.f) {
        // Instant loops: an endless one ends a loop every update.
        cyclesNow = m_Loops > 0 ? m_Loops : m_Cycle + 1;
        t = 1.0f;
    } else {
        const double d = m_Duration;
        // With d = 0.5 and 1.2 elapsed, done is 2 and t is 0.4. The epsilon can count a loop
        // slightly early, leaving t just below 0, hence the clamp further down.
        const double done = std::floor((m_Elapsed + kTimeEpsilon) / d);
        // Casting a double beyond int range is undefined, hence the cap.
        cyclesNow = done > 2e9 ? 2000000000 : static_cast<int>(done);
        t = static_cast<float>((m_Elapsed - done * d) / d);
    }

    if (m_Loops > 0 && cyclesNow >= m_Loops) {
        // Taken before m_Cycle moves on: 3 loops with 1 done gives 2 loop-complete firings.
        const int crossed = m_Loops - m_Cycle;
        m_Cycle = m_Loops;
        ApplyAt(m_Loops - 1, 1.0f);
        m_OnUpdate.Fire([this] { return m_Killed; });
        FireLoopCompletes(crossed);
        if (!m_Killed) Finish();
        return;
    }

    const int crossed = cyclesNow - m_Cycle;
    m_Cycle = cyclesNow;
    if (m_Duration <= 0.f)
        ApplyAt(cyclesNow - 1, 1.0f);
    else
        ApplyAt(cyclesNow, t < 0.f ? 0.f : t);
    m_OnUpdate.Fire([this] { return m_Killed; });
    FireLoopCompletes(crossed);
}

void Tween::Finish() {
    // Set before the callbacks, so a Restart from one can clear it and keep the tween alive.
    m_Complete = true;
    m_Completing = true;
    m_OnComplete.Fire([] { return false; });
    m_Completing = false;
    // A completion callback may have restarted it.
    if (m_Complete && m_AutoKill) End();
}

// Only marks the tween; the object stays allocated until the engine compacts its list, as a
// callback may still be running inside it.
void Tween::End() {
    m_Killed = true;
    m_Life.End();
}

void Tween::KillSilently() {
    End();
}

} // namespace pf
