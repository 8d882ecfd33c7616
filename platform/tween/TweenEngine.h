// The one tween engine of a run, an engine module: get it with
// engine.Module<pf::TweenEngine>(). It advances every tween in the frame's
// tween phase, game-time tweens by the scaled frame time and real-time tweens
// by the unscaled one. It owns the tweens; callers hold TweenHandles.
//
//   auto& tweens = engine.Module<pf::TweenEngine>();
//   pf::TweenHandle glide = tweens.Move(camera, {0, 5, -8}, 2.f).SetEase(pf::Ease::Linear);
//   tweens.Scale(icon, {0.9f, 0.9f, 1.f}, 1.f).OnComplete([&] { icon.Object().SetActive(false); });
//   tweens.Value(0.2f, 0.5f, 0.2f, [&](float a) { SetAlpha(a); }).SetEase(pf::Ease::InCubic);
//   tweens.DelayedCall(1.f, [&] { Beep(); }).SetLoops(-1);
//   tweens.Kill(&panelTransform); // every tween on it, without completing
//
// Callbacks may create and kill tweens (their own included) at any time: a
// killed tween stops at once and is removed after the update; a new one gets
// its first step in the next update. A tween whose target (scene object or
// component) has been destroyed is killed without running its callbacks.
// The default ease is OutQuad (Linear for shakes).
#pragma once

#include "platform/core/EngineModule.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/ValueTween.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace pf {

class Engine;

// Shortest: turn along the shorter arc to the rotation the angles give.
// Euler: run each angle from its present value, so a turn may go past 360.
enum class RotateMode { Shortest, Euler };

class TweenEngine : public EngineModule {
public:
    using ColorGetter = std::function<Color()>;
    using ColorSetter = std::function<void(const Color&)>;

    explicit TweenEngine(Engine& engine);
    ~TweenEngine() override;

    void OnTweens() override;
    // Advances every tween; game-time ones by `scaledDelta`, real-time ones by `realDelta`.
    void Update(float scaledDelta, float realDelta);

    // --- values ---
    // From the getter's value (read when the tween begins) to `to`.
    template <class T>
    ValueTween<T>& To(TweenTarget target, std::type_identity_t<std::function<T()>> get,
                      std::type_identity_t<std::function<void(const T&)>> set, const T& to, float duration) {
        return Add(std::make_unique<ValueTween<T>>(TweenKind::Value, std::move(target), std::move(get),
                                                   std::move(set), to, duration));
    }
    // From `from` to `to`, handing each value to `onValue`.
    template <class T>
    ValueTween<T>& Value(const T& from, const T& to, float duration,
                         std::type_identity_t<std::function<void(const T&)>> onValue,
                         TweenTarget target = {}) {
        return To<T>(
            std::move(target), [from] { return from; }, std::move(onValue), to, duration);
    }
    // Runs `call` after `delay` seconds (and at the end of every loop when looped).
    Tween& DelayedCall(float delay, std::function<void()> call, TweenTarget target = {});

    // --- transforms ---
    Tween& Move(Transform& t, const Vector3& to, float duration);
    Tween& MoveAxis(Transform& t, TweenAxis axis, float to, float duration);
    Tween& LocalMove(Transform& t, const Vector3& to, float duration);
    Tween& LocalMoveAxis(Transform& t, TweenAxis axis, float to, float duration);
    Tween& Scale(Transform& t, const Vector3& to, float duration);
    Tween& Scale(Transform& t, float uniform, float duration);
    Tween& ScaleAxis(Transform& t, TweenAxis axis, float to, float duration);
    Tween& Rotate(Transform& t, const Vector3& eulerDegrees, float duration,
                  RotateMode mode = RotateMode::Shortest);
    Tween& Rotate(Transform& t, const Quaternion& to, float duration);
    Tween& LocalRotate(Transform& t, const Vector3& eulerDegrees, float duration,
                       RotateMode mode = RotateMode::Shortest);
    Tween& LocalRotate(Transform& t, const Quaternion& to, float duration);
    // Shakes of the local position / local rotation (strength in degrees).
    Tween& ShakePosition(Transform& t, float duration, const ShakeSettings& settings);
    Tween& ShakePosition(Transform& t, float duration, float strength, int vibrato = 10,
                         float randomness = 90.f, bool fadeOut = true);
    Tween& ShakeRotation(Transform& t, float duration, const ShakeSettings& settings);
    Tween& ShakeRotation(Transform& t, float duration, float strength, int vibrato = 10,
                         float randomness = 90.f, bool fadeOut = true);
    Tween& Path(Transform& t, std::vector<Vector3> points, float duration, const PathSettings& settings = {});

    // --- colours: any colour target (an image, a material, a text) through its accessors ---
    Tween& Tint(TweenTarget target, ColorGetter get, ColorSetter set, const Color& to, float duration);
    // The alpha alone.
    Tween& Fade(TweenTarget target, ColorGetter get, ColorSetter set, float alpha, float duration);

    // --- by target: a key matches tweens on it and, for a scene object, on its components ---
    // Running or paused and not yet complete; `playingOnly` leaves paused ones out.
    bool IsTweening(const void* target, bool playingOnly = false) const;
    // Each returns how many tweens it reached.
    int Kill(const void* target, bool complete = false);
    int Pause(const void* target);
    int Play(const void* target);
    int KillAll(bool complete = false);
    int KillAll(TweenKind kind, bool complete = false);

    // Tweens alive (running, paused, or complete and kept).
    std::size_t ActiveCount() const;

private:
    template <class T> T& Add(std::unique_ptr<T> tween) {
        T& ref = *tween;
        m_Tweens.push_back(std::move(tween));
        return ref;
    }
    template <class F> int ForMatching(const void* target, F&& f);
    void Compact();

    Engine& m_Engine;
    std::vector<std::unique_ptr<Tween>> m_Tweens; // creation order
    int m_Updating = 0;
};

} // namespace pf
