// The engine module through which the front end draws: the engine calls its
// draw hook in the frame's draw phase, after the GUI pass and before the
// frame-end destroys, so a frame shows exactly the objects it ran with.
#pragma once

#include "platform/core/EngineModule.h"

#include <functional>

namespace pf {
class Engine;
}

namespace fe {

class DrawHook : public pf::EngineModule {
public:
    explicit DrawHook(pf::Engine&) {}
    int Order() const override { return 1000; } // after every other module's draw work
    void OnDraw() override {
        if (m_Draw) m_Draw();
    }
    void Set(std::function<void()> draw) { m_Draw = std::move(draw); }

private:
    std::function<void()> m_Draw;
};

} // namespace fe
