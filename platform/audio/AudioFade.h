// Volume fades of an audio source on the engine's tween engine. The tween
// targets the source, so it dies with it.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/tween/TweenEngine.h"

namespace pf {

inline Tween& FadeVolume(TweenEngine& tweens, AudioSource& source, float to, float duration) {
    return tweens.To<float>(
        TweenTarget::Of(source), [&source] { return source.Volume(); },
        [&source](const float& v) { source.SetVolume(v); }, to, duration);
}

} // namespace pf
