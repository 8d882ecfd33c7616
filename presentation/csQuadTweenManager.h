// Test driver of the rising score texts: while switched on it shows a growing
// "+N" on five text objects in turn, one every 0.35 s. Nothing calls it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"

#include <vector>

namespace pf {
class SceneObject;
}

class csQuadTweenManager : public pf::Component {
public:
    std::vector<pf::Handle<pf::SceneObject>> goQuad; // text objects with a csTweenMoveUP
    pf::Color coPlus = pf::Color::White();
    pf::Color coMinus = pf::Color::White();
    bool Begin = false; // switches the run on
    bool End = false;   // switches it off
    bool OnOffCor = false;
    int score = 0;
    int curidx = 0;

    void BeginCor() { OnOffCor = true; }
    void EndCor() { OnOffCor = false; }
    // The showing step: the next number on the next text.
    void RandomTest();

    void OnFrame() override;
    // Switching off stops the pass routine mid-wait; the next one may start.
    void OnDisabled() override { m_PassDone = true; }

private:
    pf::Routine Pass();
    bool m_PassDone = true; // the last pass has waited its 0.35 s
};
