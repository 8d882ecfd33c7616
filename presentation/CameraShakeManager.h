// Shakes the play camera (a scene singleton); in play only the stop is used.
//
// Incomplete: the shakes by size come with the match-camera feature.
#pragma once

#include "foundation/Singleton_Mono.h"
#include "platform/tween/TweenHandle.h"

class CameraShakeManager : public Singleton_Mono<CameraShakeManager> {
public:
    pf::TweenHandle CameraTween;
    bool m_ISShakeTweenAni = false;

    bool ISShakeTweenAni() const { return m_ISShakeTweenAni; }
    void StopCameraShakeTween() {
        CameraTween.Kill();
        m_ISShakeTweenAni = false;
    }
};
