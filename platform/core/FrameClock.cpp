#include "platform/core/FrameClock.h"

#include <algorithm>

namespace pf {

void FrameClock::BeginFrame(float realDelta) {
    realDelta = std::max(0.f, realDelta);
    m_RealDelta = realDelta;
    m_RealTime += realDelta;
    // A long hitch is cut to the maximum frame time before scaling, so a stall
    // never floods physics with catch-up steps.
    const float capped = std::min(realDelta, m_MaxDelta);
    m_Delta = capped * m_TimeScale;
    m_Time += m_Delta;
    m_Accumulator += m_Delta;
}

int FrameClock::TakeDueSteps() {
    // Compare with a small tolerance so 0.016 / 0.008 is two steps, not one.
    const double step = m_FixedDelta;
    int steps = 0;
    while (m_Accumulator + 1e-9 >= step) {
        m_Accumulator -= step;
        ++steps;
    }
    if (m_Accumulator < 0) m_Accumulator = 0;
    return steps;
}

} // namespace pf
