/*
 * Runs the controller's state machine and poses the object's transforms from the current clip.
 * Advance() takes at most one triggered transition, moves the time on, then loops, chains or holds
 * at the clip's end. States are entered through Enter(), which resets the time and loop count
 * together and applies the pose at once. m_Current points into the controller's state list, so it
 * is valid only while m_Controller holds that controller.
 */
#include "platform/render/Animator.h"

#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"

#include <cmath>

namespace pf {

void Animator::SetController(AnimatorControllerPtr controller) {
    m_Controller = std::move(controller);
    // The old pointer led into the previous controller's states. An inactive animator gets its
    // default state later, from OnEnabled() or Advance().
    m_Current = nullptr;
    m_State.clear();
    if (m_Controller && IsActiveAndEnabled())
        if (const auto* s = m_Controller->FindState(m_Controller->DefaultState())) Enter(*s, 0.f);
}

void Animator::Enter(const AnimatorController::State& state, float time) {
    m_Current = &state;
    m_State = state.name;
    m_Time = time;
    m_Rounds = 0.f;
    ApplyPose();
}

void Animator::ApplyPose() {
    if (m_Current && m_Current->clip) m_Current->clip->Apply(GetTransform(), m_Time);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const AnimatorController::State* s = m_Controller ? m_Controller->FindState(state) : nullptr;
    if (!s) {
        EngineLog::Warning("animator on " + Object().Name() + " has no state " + std::string(state));
        return;
    }
    const float length = s->clip ? s->clip->Length() : 0.f;
    // A fraction of 0.5 in a 2 second clip starts at 1 second; a state without a clip starts at 0.
    Enter(*s, normalizedTime * length);
}

void Animator::SetTrigger(std::string_view name) {
    m_Triggers.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = m_Triggers.find(name); it != m_Triggers.end()) m_Triggers.erase(it);
}

float Animator::NormalizedTime() const {
    const float length = m_Current && m_Current->clip ? m_Current->clip->Length() : 0.f;
    return length > 0.f ? m_Rounds + m_Time / length : 0.f;
}

void Animator::Advance(float dt) {
    if (!m_Controller) return;
    if (!m_Current)
        if (const auto* s = m_Controller->FindState(m_Controller->DefaultState())) Enter(*s, 0.f);
    for (const auto& t : m_Controller->Transitions()) {
        if (!t.from.empty() && t.from != m_State) continue;
        auto trig = m_Triggers.find(t.trigger);
        if (trig == m_Triggers.end()) continue;
        const auto* target = m_Controller->FindState(t.to);
        // Checked before the trigger is erased, so a transition to an unknown state does not use
        // it up.
        if (!target) continue;
        m_Triggers.erase(trig);
        Enter(*target, 0.f);
        break; // one transition a step
    }
    if (!m_Current) return;
    m_Time += dt * m_Speed * m_Current->speed;
    const float length = m_Current->clip ? m_Current->clip->Length() : 0.f;
    if (length > 0.f && m_Time >= length) {
        if (m_Current->clip->Loops()) {
            // With a 2 second clip and m_Time at 5, two rounds are added and 1 second remains;
            // from zero rounds, NormalizedTime() then gives 2.5.
            const float rounds = std::floor(m_Time / length);
            m_Rounds += rounds;
            m_Time -= rounds * length;
        } else if (const auto* next =
                       m_Current->next.empty() ? nullptr : m_Controller->FindState(m_Current->next)) {
            Enter(*next, 0.f);
            return;
        } else {
            m_Time = length;
        }
    }
    ApplyPose();
}

void Animator::OnEnabled() {
    if (m_Controller && !m_Current)
        if (const auto* s = m_Controller->FindState(m_Controller->DefaultState())) Enter(*s, 0.f);
}

void Animator::OnFrame() {
    Advance(GetEngine().Clock().DeltaTime());
}

} // namespace pf
