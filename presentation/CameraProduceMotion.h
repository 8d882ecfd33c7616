// The camera cut-away (a scene singleton): in the kicks its rule selects, when
// the ball comes within `ProduceMotionRange` of the goal centre the play camera
// cuts to one of the preset views and the game runs slow for
// `ProduceMotionTime` real seconds, counted in physics steps. A touch of the
// screen or the next turn ends it. The slow-down reaches the clock through the
// match's shared time scale (MatchTimeScale.h), which it shares with slow motion.
#pragma once

#include "foundation/Singleton_Mono.h"
#include "platform/core/Handle.h"
#include "platform/render/Camera.h"
#include "presentation/E_SlowMotionType.h"

#include <vector>

class CameraProduceMotion : public Singleton_Mono<CameraProduceMotion> {
public:
    E_SlowMotionType SlowMotionType = E_SlowMotionType::Max;
    int m_ProduceMotionAfterCount = 4;
    int RandomMaxVal = 5;
    float ProduceMotionRange = 4.f;
    float ProduceMotionTime = 3.f;
    float ProduceMotionTimeScale = 0.1f;
    float RandomProduceFovVal = 60.f;
    bool ISRandomCameraPos = true;
    std::vector<pf::Handle<pf::Camera>> RandomPosCameraArr;
    pf::Handle<pf::Transform> MainCameraTrans;
    bool m_ISTimeScaleUse = true;
    bool ISProduceMotion = false;
    bool m_ProduceMotionActive = false;
    float ProduceMotionTimeCount = 0.f;
    int m_Count = 0;
    float m_CurrentTimeScale = 1.f;

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    // The choice at the kick; joined ahead of slow motion, which reads it.
    void EventShootStartSlowMotion();
    // Ends the cut-away: slow motion may force normal speed again, nothing
    // eligible or running, the component on, time scale 1.
    void reset();
    void SetCameraRandomPos();
    void SetISTimeScaleUse(bool on) { m_ISTimeScaleUse = on; }
    void pause();
    void unPause();
    void onChanged_SlowMotion() {}

private:
    bool TouchedThisFrame() const;

    pf::Handle<pf::Transform> _cachedTrans;
    // A touch that began since the last physics step: slowed steps come only
    // every few frames, and a touch shows as begun in one frame alone.
    bool m_TouchedSinceStep = false;
};
