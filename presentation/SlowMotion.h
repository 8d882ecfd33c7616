// Slows the game down when a kicked ball comes close to the goal, in the kicks
// its rule selects (static `share`). With the default rule (`Max`) it never does.
// A kick is slowed only when the camera cut-away took it too; the slow phase
// then lasts `_slowMotionTime` real seconds, counted in physics steps, and
// reaches the clock through the match's shared time scale (MatchTimeScale.h).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "presentation/E_SlowMotionType.h"

#include <string>

class SlowMotion : public pf::Component {
public:
    static inline pf::Handle<SlowMotion> share;

    bool _slowMotion = false;
    bool _slowMotionActive = false;
    float _slowMotionRange = 3.f;
    float _slowMotionTimeScale = 0.1f;
    float _slowMotionTime = 6.f;
    float _slowMotionTimeCount = 0.f;
    int _count = 0;
    int _slowMotionAfterCount = 10;
    E_SlowMotionType SlowMotionType = E_SlowMotionType::Max;
    int RandomMaxVal = 10;
    bool m_ISTimeScaleUse = true;
    std::string _mode;
    float _currentTimeScale = 1.f;

    void OnWake() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    // What every turn preparation does: slow motion off, component on, time scale 1.
    void reset();
    void SetISTimeScaleUse(bool on) { m_ISTimeScaleUse = on; }
    void pause();
    void unPause();
    void onChanged_SlowMotion() {}
    // The choice at the kick (joined to the shot-started event).
    void EventShootStartSlowMotion();
    // A choice by `_mode` ("None", "Sometimes", "Always"); joined to nothing.
    void eventShootStart();

private:
    pf::Handle<pf::Transform> _cachedTrans;
};
