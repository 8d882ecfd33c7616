/*
 * Collects requests during a physics step and turns them into at most one clock change in
 * OnPhysicsSimulate.
 */
#include "presentation/MatchTimeScale.h"

#include "platform/core/Engine.h"

void MatchTimeScale::AskNormal(Source source) {
    m_Asks[static_cast<int>(source)].normal = true;
}

void MatchTimeScale::AskSlow(Source source, float scale) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // scales.
    if (!(scale > 0.f)) return;
    m_Asks[static_cast<int>(source)].slow = scale;
}

void MatchTimeScale::SetNormalNow() {
    pf::FrameClock& clock = m_Engine.Clock();
    if (clock.InPhysicsStep() && clock.TimeScale() == 0.f) return;
    clock.SetTimeScale(1.f);
}

void MatchTimeScale::OnPhysicsSimulate(float) {
    bool normal = false;
    float slow = 0.f;
    for (Ask& ask : m_Asks) {
        normal = normal || ask.normal;
        // Asks of 0.1 and 0.3 settle on 0.1.
        if (ask.slow > 0.f && (slow == 0.f || ask.slow < slow)) slow = ask.slow;
        // Cleared before the pause test below, so asks made during a pause do not carry over into
        // a later step.
        ask = {};
    }
    m_LastSettled = -1.f;
    pf::FrameClock& clock = m_Engine.Clock();
    if (clock.TimeScale() == 0.f) return;
    if (slow > 0.f)
        m_LastSettled = slow;
    else if (normal)
        m_LastSettled = 1.f;
    if (m_LastSettled > 0.f) clock.SetTimeScale(m_LastSettled);
}
