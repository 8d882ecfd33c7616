// Switches a sprite-sheet animation on, and optionally off again, after delays
// of game time counted from when it starts.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class csFrameAnim;

class csFrameAnimDelay : public pf::Component {
public:
    pf::Handle<csFrameAnim> cs; // the one on the same object when not linked
    bool m_Begin = true;
    float m_DelayTimeBegin = 0.f;
    bool m_End = false;
    float m_DelayTimeEnd = 0.f;

    void OnStart() override;
};
