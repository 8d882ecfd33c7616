// Plays the states of an AnimatorController on its object's transforms, one
// step per frame on game time (scaled by Speed()). Triggers stay set until a
// transition uses them or they are reset, so a trigger set while no
// transition can take it waits for one. Clips usually animate child
// transforms: a track on the object itself overrides game code every frame.
#pragma once

#include "platform/core/Component.h"
#include "platform/render/AnimatorController.h"

#include <set>
#include <string>
#include <string_view>

namespace pf {

class Animator : public Component {
public:
    void SetController(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& Controller() const { return m_Controller; }

    // Jumps to a state at once (its pose applied now). An unknown name logs a
    // warning and changes nothing. normalizedTime is the fraction of its clip.
    void Play(std::string_view state, float normalizedTime = 0.f);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const { return m_Triggers.find(name) != m_Triggers.end(); }

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    const std::string& CurrentState() const { return m_State; }
    bool IsInState(std::string_view name) const { return m_State == name; }
    float StateTime() const { return m_Time; } // seconds into the current state's clip
    // Fraction of the current clip played (beyond 1 for a looping one that went round).
    float NormalizedTime() const;

    // One step of dt seconds of game time (the per-frame hook does this).
    void Advance(float dt);

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    void Enter(const AnimatorController::State& state, float time);
    void ApplyPose();

    AnimatorControllerPtr m_Controller;
    const AnimatorController::State* m_Current = nullptr;
    std::string m_State;
    float m_Time = 0.f;
    float m_Rounds = 0.f; // completed loops, for NormalizedTime
    float m_Speed = 1.f;
    std::set<std::string, std::less<>> m_Triggers;
};

} // namespace pf
