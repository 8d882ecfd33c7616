// A tween set up in the scene on an object: what it animates, its end value,
// duration, ease, delay, loops and relative / from flags. Screens read these
// settings to build tweens of their own, or ask it to create and play its
// tween on demand; with autoPlay it plays when it starts. It animates its own
// object's transform, or for Tint and Fade the colour accessors the scene
// builder gives it.
#pragma once

#include "platform/core/Component.h"
#include "platform/tween/TweenEngine.h"

namespace pf {

class TweenDescription : public Component {
public:
    enum class Motion { Move, LocalMove, Scale, Rotate, LocalRotate, Tint, Fade };

    Motion motion = Motion::LocalMove;
    Vector3 endValue;                // position, scale or Euler angles
    Color endColor = Color::White(); // Tint; Fade uses its alpha
    float duration = 1.0f;
    Ease ease = Ease::OutQuad;
    float delay = 0.0f;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool relative = false;
    bool from = false;
    bool realTime = false;
    bool autoKill = true;
    bool autoPlay = false;
    // The colour target of Tint and Fade.
    TweenTarget colorTarget;
    TweenEngine::ColorGetter getColor;
    TweenEngine::ColorSetter setColor;

    // Creates the tween when it has none (it plays at once); returns it.
    TweenHandle CreateTween();
    // Creates it when missing, resumes it when paused, restarts it when complete.
    void Play();
    void Pause() { m_Tween.Pause(); }
    void Restart() { m_Tween.Restart(); }
    void Kill(bool complete = false) { m_Tween.Kill(complete); }
    bool HasTween() const { return m_Tween.IsActive(); }
    const TweenHandle& CurrentTween() const { return m_Tween; }

    void OnStart() override;

private:
    TweenHandle m_Tween;
};

} // namespace pf
