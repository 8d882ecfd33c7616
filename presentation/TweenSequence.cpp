/*
 * Feeds six public moves into one helper, Chain, which starts a tween for the first target and
 * hands the lists to its completion callback. The lists travel from step to step inside the
 * callbacks, so the class keeps no state. A chain ends when its lists run empty or its transform
 * is gone.
 */
#include "presentation/TweenSequence.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/log/EngineLog.h"
#include "platform/tween/TweenEngine.h"

#include <functional>
#include <type_traits>

namespace {

enum class Step { LocalX, LocalY, X, Y, Local, World };

// For targets {1, 4} and times {0.5, 2} the first tween goes to 1 in 0.5 s; its end drops both
// front entries and calls Chain with {4} and {2}. The next end leaves empty lists, which return
// without a tween.
template <class T> void Chain(pf::Transform& t, std::vector<T> targets, std::vector<float> times, Step step) {
    if (targets.size() != times.size()) {
        pf::EngineLog::Warning("xs and times are not same length!");
        return;
    }
    if (targets.empty()) return;
    auto& tweens = t.GetEngine().Module<pf::TweenEngine>();
    const T to = targets.front();
    const float duration = times.front();
    pf::Tween* tween = nullptr;
    // Floats are single-axis moves and vectors whole-point moves; the choice is made at compile
    // time, so the calls for the other type need not compile.
    if constexpr (std::is_same_v<T, float>) {
        const pf::TweenAxis axis =
            (step == Step::LocalX || step == Step::X) ? pf::TweenAxis::X : pf::TweenAxis::Y;
        tween = (step == Step::LocalX || step == Step::LocalY) ? &tweens.LocalMoveAxis(t, axis, to, duration)
                                                               : &tweens.MoveAxis(t, axis, to, duration);
    } else {
        tween = step == Step::Local ? &tweens.LocalMove(t, to, duration) : &tweens.Move(t, to, duration);
    }
    // A handle, since the transform may be destroyed before the tween ends.
    pf::Handle<pf::Transform> target = &t;
    tween->OnComplete([target, targets = std::move(targets), times = std::move(times), step]() mutable {
        TweenSequence::RemoveIndices(targets, times);
        if (pf::Transform* next = target.Get()) Chain(*next, std::move(targets), std::move(times), step);
    });
}

} // namespace

void TweenSequence::MoveLocalX(pf::Transform& t, std::vector<float> xs, std::vector<float> times) {
    Chain(t, std::move(xs), std::move(times), Step::LocalX);
}
void TweenSequence::MoveLocalY(pf::Transform& t, std::vector<float> ys, std::vector<float> times) {
    Chain(t, std::move(ys), std::move(times), Step::LocalY);
}
void TweenSequence::MoveX(pf::Transform& t, std::vector<float> xs, std::vector<float> times) {
    Chain(t, std::move(xs), std::move(times), Step::X);
}
void TweenSequence::MoveY(pf::Transform& t, std::vector<float> ys, std::vector<float> times) {
    Chain(t, std::move(ys), std::move(times), Step::Y);
}
void TweenSequence::MoveLocal(pf::Transform& t, std::vector<pf::Vector3> points, std::vector<float> times) {
    Chain(t, std::move(points), std::move(times), Step::Local);
}
void TweenSequence::Move(pf::Transform& t, std::vector<pf::Vector3> points, std::vector<float> times) {
    Chain(t, std::move(points), std::move(times), Step::World);
}
