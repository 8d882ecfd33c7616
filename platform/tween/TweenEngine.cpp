/*
 * Owns the tweens in one list, steps them each frame and finds them by target or kind. Factory
 * methods append to the list; killing only marks a tween, and Compact frees the marked ones once
 * the outermost Update is done. That split lets callbacks create or kill tweens while the list is
 * being walked by index.
 */
#include "platform/tween/TweenEngine.h"

#include "platform/core/Engine.h"

#include <algorithm>
#include <utility>

namespace pf {
namespace {

// A tween that animates nothing: the delay is its duration and the call is its loop-complete
// callback. With a delay of 1 and 3 loops, the call runs at 1, 2 and 3 seconds. Killing it with
// complete set also runs the call, once.
class DelayedCallTween final : public Tween {
public:
    DelayedCallTween(float delay, std::function<void()> call, TweenTarget target)
        : Tween(TweenKind::DelayedCall, std::move(target), delay) {
        SetDefaultEase(Ease::Linear);
        OnLoopComplete(std::move(call));
    }

protected:
    void Apply(float, int) override {}
};

} // namespace

TweenEngine::TweenEngine(Engine& engine) : m_Engine(engine) {}

TweenEngine::~TweenEngine() = default;

void TweenEngine::OnTweens() {
    Update(m_Engine.Clock().DeltaTime(), m_Engine.Clock().RealDeltaTime());
}

void TweenEngine::Update(float scaledDelta, float realDelta) {
    // A callback may call Update again; the counter leaves compaction to the outermost pass, since
    // erasing in an inner one would shift indexes and free a tween still running.
    ++m_Updating;
    // Tweens made during this pass wait for the next one; pointers stay valid
    // while the vector grows because each tween lives in its own allocation.
    const std::size_t count = m_Tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* t = m_Tweens[i].get();
        if (t->m_Killed) continue;
        // Checked before each step, so Advance does not start on a target already destroyed.
        if (t->m_Target.IsGone()) {
            t->KillSilently();
            continue;
        }
        t->Advance(t->m_RealTime ? realDelta : scaledDelta);
    }
    --m_Updating;
    if (m_Updating == 0) Compact();
}

// remove_if keeps the survivors in creation order, which is also the order they are advanced in.
// Raw Tween pointers to killed tweens dangle after this.
void TweenEngine::Compact() {
    m_Tweens.erase(
        std::remove_if(m_Tweens.begin(), m_Tweens.end(), [](const auto& t) { return t->m_Killed; }),
        m_Tweens.end());
}

Tween& TweenEngine::DelayedCall(float delay, std::function<void()> call, TweenTarget target) {
    return Add(std::make_unique<DelayedCallTween>(delay, std::move(call), std::move(target)));
}

Tween& TweenEngine::ShakePosition(Transform& t, float duration, const ShakeSettings& settings) {
    return Add(
        std::make_unique<ShakeTween>(t, ShakeTween::Channel::Position, duration, settings, m_Engine.Rand()));
}

// Uses the same strength on all three axes.
Tween& TweenEngine::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
    return ShakePosition(t, duration,
                         ShakeSettings{{strength, strength, strength}, vibrato, randomness, fadeOut});
}

Tween& TweenEngine::ShakeRotation(Transform& t, float duration, const ShakeSettings& settings) {
    return Add(
        std::make_unique<ShakeTween>(t, ShakeTween::Channel::Rotation, duration, settings, m_Engine.Rand()));
}

Tween& TweenEngine::ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
    return ShakeRotation(t, duration,
                         ShakeSettings{{strength, strength, strength}, vibrato, randomness, fadeOut});
}

Tween& TweenEngine::Path(Transform& t, std::vector<Vector3> points, float duration,
                         const PathSettings& settings) {
    return Add(std::make_unique<PathTween>(t, std::move(points), duration, settings));
}

Tween& TweenEngine::Tint(TweenTarget target, ColorGetter get, ColorSetter set, const Color& to,
                         float duration) {
    return Add(std::make_unique<ValueTween<Color>>(TweenKind::Tint, std::move(target), std::move(get),
                                                   std::move(set), to, duration));
}

Tween& TweenEngine::Fade(TweenTarget target, ColorGetter get, ColorSetter set, float alpha, float duration) {
    auto getAlpha = [get] { return get().a; };
    // Reads the colour again at each step and replaces only its alpha, so a tint running on the
    // same target keeps its red, green and blue. The getter is copied into both lambdas, as each
    // needs it.
    auto setAlpha = [get, set = std::move(set)](const float& a) {
        Color c = get();
        c.a = a;
        set(c);
    };
    return Add(std::make_unique<ValueTween<float>>(TweenKind::Fade, std::move(target), std::move(getAlpha),
                                                   std::move(setAlpha), alpha, duration));
}

// The killed test is made as each tween is reached, because a callback run by f may have killed a
// later one. The count includes completed tweens kept with auto-kill off.
template <class F> int TweenEngine::ForMatching(const void* target, F&& f) {
    int n = 0;
    // Callbacks run from here may add tweens; those are not reached.
    const std::size_t count = m_Tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* t = m_Tweens[i].get();
        if (t->m_Killed || !t->m_Target.Matches(target)) continue;
        f(*t);
        ++n;
    }
    return n;
}

// A tween still waiting in its delay counts as playing. One kept after completion does not count,
// nor does one whose target is gone but which the next update has yet to kill.
bool TweenEngine::IsTweening(const void* target, bool playingOnly) const {
    for (const auto& t : m_Tweens) {
        if (t->m_Killed || t->m_Complete || !t->m_Target.Matches(target) || t->m_Target.IsGone()) continue;
        if (!playingOnly || t->m_Playing) return true;
    }
    return false;
}

int TweenEngine::Kill(const void* target, bool complete) {
    return ForMatching(target, [complete](Tween& t) { t.Kill(complete); });
}

int TweenEngine::Pause(const void* target) {
    return ForMatching(target, [](Tween& t) { t.Pause(); });
}

// A completed tween is counted here but stays at its end, because Advance returns while m_Complete
// is set; it takes Restart to run it again.
int TweenEngine::Play(const void* target) {
    return ForMatching(target, [](Tween& t) { t.Play(); });
}

int TweenEngine::KillAll(bool complete) {
    int n = 0;
    // The count is fixed up front, so tweens created by completion callbacks during this call
    // survive it.
    const std::size_t count = m_Tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* t = m_Tweens[i].get();
        if (t->m_Killed) continue;
        t->Kill(complete);
        ++n;
    }
    return n;
}

int TweenEngine::KillAll(TweenKind kind, bool complete) {
    int n = 0;
    const std::size_t count = m_Tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* t = m_Tweens[i].get();
        // Kind is fixed at construction, so DelayedCall here selects pending calls and leaves
        // animations running.
        if (t->m_Killed || t->m_Kind != kind) continue;
        t->Kill(complete);
        ++n;
    }
    return n;
}

// Killed tweens can sit in the list until the next compaction, so its size may be larger than this
// count.
std::size_t TweenEngine::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_Tweens.begin(), m_Tweens.end(), [](const auto& t) { return !t->m_Killed; }));
}

} // namespace pf
