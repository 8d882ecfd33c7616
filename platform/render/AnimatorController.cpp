/*
 * Collects states and transitions and finds states by name. FindState() returns pointers into
 * m_States, which a later AddState() may invalidate.
 */
#include "platform/render/AnimatorController.h"

namespace pf {

AnimatorController& AnimatorController::AddState(State state) {
    // The name must be copied before the state is moved from.
    if (m_Default.empty()) m_Default = state.name;
    m_States.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::AddTransition(Transition transition) {
    m_Transitions.push_back(std::move(transition));
    return *this;
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    for (const State& s : m_States)
        if (s.name == name) return &s;
    return nullptr;
}

} // namespace pf
