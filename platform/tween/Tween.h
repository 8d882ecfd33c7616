// One running tween: timing, delay, loops, ease, callbacks and control. The
// tween engine owns every tween; callers keep a TweenHandle, which reads empty
// once the tween is killed. Settings are chainable and take effect when the
// tween begins (after its delay), so set them right after creating it:
//
//   TweenHandle h = tweens.Move(t, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
//
// Timing: the delay runs once, before the first loop. Start values are read
// when the tween begins, so a tween that waits behind another starts from
// where the first one left its target. The last step of every loop lands on
// that loop's end value exactly, and a completed tween holds its exact end.
// Callback order within an update: start (first update after the delay),
// update, loop complete (once per loop that ended), complete.
#pragma once

#include "platform/core/Handle.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCallbacks.h"
#include "platform/tween/TweenTarget.h"

#include <functional>

namespace pf {

enum class LoopMode {
    Restart,     // every loop runs start to end
    Yoyo,        // odd loops run back, end to start, with the ease mirrored in time
    Incremental, // every loop continues from where the last one ended
};

enum class TweenKind {
    Value,
    Move,
    LocalMove,
    Scale,
    Rotate,
    LocalRotate,
    Tint,
    Fade,
    Shake,
    Path,
    DelayedCall
};

class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- settings ---
    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseCurve curve);
    Tween& SetDelay(float seconds);
    // count: loops in all (1 plays once), -1 loops for ever; 0 counts as 1.
    Tween& SetLoops(int count, LoopMode mode = LoopMode::Restart);
    // The end value is taken as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Runs from the given value to the target's present value instead: the
    // target jumps to the given value at once. Relative when SetRelative came first.
    Tween& From();
    Tween& From(bool relative);
    // Real time goes on at time scale 0; game time (the default) stands still.
    Tween& SetRealTime(bool realTime = true);
    Tween& SetTimeScale(float scale);
    // Off: a completed tween stays (at its end, handles still valid) and can be restarted.
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnLoopComplete(std::function<void()> fn);
    // Callbacks add up: each one given runs, in order.
    Tween& OnComplete(std::function<void()> fn);

    // --- control ---
    // complete: jump to the end (of the current loop for endless loops) and run
    // the loop-complete and completion callbacks first. Safe inside callbacks.
    void Kill(bool complete = false);
    void Pause() { m_Playing = false; }
    void Play() { m_Playing = true; }
    // Back to the start values and playing again (with the delay unless told not to).
    void Restart(bool includeDelay = true);

    // --- state ---
    bool IsActive() const { return !m_Killed; }
    bool IsPlaying() const { return !m_Killed && m_Playing && !m_Complete; }
    bool IsComplete() const { return m_Complete; }
    bool HasStarted() const { return m_Started; }
    int CompletedLoops() const { return m_Cycle; }
    float Duration() const { return m_Duration; }
    float Delay() const { return m_Delay; }
    int Loops() const { return m_Loops; }
    bool IsRealTime() const { return m_RealTime; }
    bool IsRelative() const { return m_Relative; }
    TweenKind Kind() const { return m_Kind; }
    const TweenTarget& Target() const { return m_Target; }
    const Lifetime& GetLifetime() const { return m_Life; }

protected:
    Tween(TweenKind kind, TweenTarget target, float duration);

    // Reads the start values (when the tween begins, unless From took them).
    virtual void Capture() {}
    // From: takes the present value as the end, the given one as the start, and
    // applies it. False when the kind has no "from" form.
    virtual bool CaptureFrom(bool relative) { return false; }
    // Applies eased progress `e` (0 = start, 1 = end, exact at both) of loop
    // `increment` (0 unless loops are incremental).
    virtual void Apply(float e, int increment) = 0;
    // Killed without completing (a shake puts its target back).
    virtual void OnKilled() {}

    void SetDefaultEase(Ease ease) { m_Ease = ease; }
    bool IsCaptured() const { return m_Captured; }

private:
    friend class TweenEngine;

    void Advance(float delta);
    void Begin();
    void ApplyAt(int cycle, float t);
    float Eased(float t) const;
    void FireLoopCompletes(int count);
    void Finish();
    void End(); // marks the tween killed; its handles read empty
    void KillSilently();
    bool Stopped() const { return m_Killed; }

    TweenKind m_Kind;
    TweenTarget m_Target;
    Lifetime m_Life;
    float m_Duration;
    float m_Delay = 0;
    double m_DelayLeft = 0;
    double m_Elapsed = 0;
    int m_Loops = 1;
    int m_Cycle = 0; // loops completed
    LoopMode m_LoopMode = LoopMode::Restart;
    Ease m_Ease = Ease::OutQuad;
    EaseCurve m_Curve;
    float m_TimeScale = 1;
    bool m_RealTime = false;
    bool m_Relative = false;
    bool m_AutoKill = true;
    bool m_Playing = true;
    bool m_Started = false;
    bool m_Captured = false;
    bool m_Complete = false;
    bool m_Completing = false;
    bool m_Killed = false;
    TweenCallbacks m_OnStart;
    TweenCallbacks m_OnUpdate;
    TweenCallbacks m_OnLoopComplete;
    TweenCallbacks m_OnComplete;
};

} // namespace pf
