// The global time scale as the match's two slow-downs share it, an engine
// module (engine.Module<MatchTimeScale>()). In every physics step the
// slow-motion component and the camera cut-away each say whether they slow the
// game in this step and whether they want normal speed otherwise (their
// `m_ISTimeScaleUse`). After all components have run their step, the module
// settles the time scale once: the slowest scale asked for in the step, else 1
// when someone asked for normal speed, else as it was. So neither slow-down
// wipes the other, whatever order their steps run in.
//
// A time scale of 0 is a pause; nothing a physics step asks for changes it.
#pragma once

#include "platform/core/EngineModule.h"

#include <array>

namespace pf {
class Engine;
}

class MatchTimeScale : public pf::EngineModule {
public:
    enum class Source { SlowMotion, CutAway, Count };

    explicit MatchTimeScale(pf::Engine& engine) : m_Engine(engine) {}

    // Normal speed unless someone slows the game in this step.
    void AskNormal(Source source);
    // Slow the game to `scale` in this step; a scale that is not positive is ignored.
    void AskSlow(Source source, float scale);
    // Normal speed now, outside the step's settling; a pause stays inside a physics step.
    void SetNormalNow();

    void OnPhysicsSimulate(float step) override;

    // What the last settling chose (1 when it asked normal speed); negative when it left the scale.
    float LastSettled() const { return m_LastSettled; }

private:
    struct Ask {
        bool normal = false;
        float slow = 0.f; // 0: no slow-down asked
    };

    pf::Engine& m_Engine;
    std::array<Ask, static_cast<int>(Source::Count)> m_Asks{};
    float m_LastSettled = -1.f;
};
