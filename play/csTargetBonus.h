// The bonus mini-game board over the goal mouth: twelve face-down panels in
// four columns and three rows, each hiding a gold value. Every goal turns the
// panel the ball passed over and adds its value to the prize; when the
// 15-second clock runs out the prize goes to the bonus result screen.
// Reached through csStatic::Bonus; the rules live in BonusBoardGame.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "play/bonus/BonusBoardGame.h"

#include <array>
#include <cstdint>
#include <functional>

class csTargetBonus : public pf::Component, public BonusBoardGame {
public:
    static constexpr float kHideBallDelaySec = 0.15f;
    static constexpr float kFlipSec = 0.5f;

    std::array<pf::Handle<pf::SceneObject>, kPanelCount> Panel{};
    std::array<pf::Handle<pf::TextMesh>, kPanelCount> Paneltxt{};
    std::array<pf::Handle<pf::SceneObject>, kPanelCount> PanelBack{};
    std::array<pf::Handle<pf::SceneObject>, kPanelCount> m_GoldSpriteImg{};
    pf::Vector3 Top, Bottom, Right, Left;
    pf::Vector3 Current;
    pf::Handle<pf::Renderer> BallRenderer;
    pf::Handle<pf::Renderer> BShadowRenderer;
    // Local date-time now in ticks of 100 ns, which seeds the panel placement
    // (the scene links the clock); without one the placement is seeded from 0.
    std::function<std::int64_t()> ClockTicks;

    void OnWake() override;
    void OnStart() override;

    void SetTargetTimeMode();
    void SetOneTargetMachingMode();
    void init();
    void BonusTimeUpdate();
    int findTarget();
    void showResultUI();
    void MinusCount();
    void showBall() { SetBallShown(true); }
    void hideBall() { SetBallShown(false); }

    float GetCurrTime() const { return timer; }
    int BonusTimeCount() const { return m_timeCount; }
    int OneTargetBallCount() const { return m_OneTargetBallCount; }
    E_BonusModeType BonusModeType() const { return m_BonusModeType; }
    int OneTargetMachingVal() const { return 1; }
    int OneMachingFailGoldVal() const { return m_OneMachingFailGoldVal; }
    int OneMachingSuccessGoldVal() const { return m_MachingTargetOutGoldVal; }

private:
    void SetBallShown(bool on);
    void ShowPanels();
    void HandOver(int prize);
};
