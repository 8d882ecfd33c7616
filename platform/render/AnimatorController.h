// The states of an animator and how triggers move between them, authored in
// code and shared by every animator that uses it (all wall men share one).
// A state plays a clip at a speed; when a clip that does not loop ends, the
// state moves on to `next`, or holds its last pose when there is none. A
// transition fires when its trigger is set while the animator is in `from`
// (an empty `from` means any state, including the target itself).
#pragma once

#include "platform/render/AnimationClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class AnimatorController {
public:
    struct State {
        std::string name;
        AnimationClipPtr clip; // may be empty: a state that only waits for a trigger
        float speed = 1.f;
        std::string next;
    };
    struct Transition {
        std::string from; // empty: from any state
        std::string trigger;
        std::string to;
    };

    // The first state added is the default one unless SetDefaultState says otherwise.
    AnimatorController& AddState(State state);
    AnimatorController& AddTransition(Transition transition);
    void SetDefaultState(std::string name) { m_Default = std::move(name); }

    const State* FindState(std::string_view name) const;
    const std::string& DefaultState() const { return m_Default; }
    const std::vector<State>& States() const { return m_States; }
    const std::vector<Transition>& Transitions() const { return m_Transitions; }

private:
    std::vector<State> m_States;
    std::vector<Transition> m_Transitions;
    std::string m_Default;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

} // namespace pf
