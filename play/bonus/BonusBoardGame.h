// The rules of the bonus mini-game board, apart from its scene objects: the
// twelve panels' value placement, which panel a goal turns, the prize, the
// 15-second clock and when the game ends. The board component holds one and
// shows what it decides (texts, colours, flips, sounds, effects).
//
// Panels are numbered 0..11: column = number mod 4 from the goal's left, row
// = number div 4 from the ground.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Random.h"
#include "platform/math/Vector3.h"
#include "play/E_BonusModeType.h"

#include <array>
#include <cstdint>
#include <optional>

struct BonusBoardGame {
    static constexpr int kPanelCount = 12;
    static constexpr int kColumns = 4;
    static constexpr float kTimedGameSec = 15.f;

    std::array<bool, kPanelCount> PanelOn{};
    std::array<int, kPanelCount> PanelPointIndex{};
    std::array<int, 6> TimeScoreTable{100, 300, 500, 100, 300, 500};
    std::array<pf::Color, 9> TimeColorTable{
        pf::Color{0.972f, 0.278f, 0.164f, 1.f}, pf::Color{0.015f, 0.862f, 0.313f, 1.f},
        pf::Color{0.733f, 0.333f, 0.867f, 1.f}, pf::Color{0.972f, 0.278f, 0.164f, 1.f},
        pf::Color{0.015f, 0.862f, 0.313f, 1.f}, pf::Color{0.733f, 0.333f, 0.867f, 1.f},
        pf::Color{0.972f, 0.278f, 0.164f, 1.f}, pf::Color{0.015f, 0.862f, 0.313f, 1.f},
        pf::Color{0.733f, 0.333f, 0.867f, 1.f}};
    std::array<int, 6> OneScoreTable{50, 100, 150, 200, 300, 500};
    std::array<pf::Color, 6> ColorTable{
        pf::Color{0.972f, 0.278f, 0.164f, 1.f}, pf::Color{0.972f, 0.278f, 0.164f, 1.f},
        pf::Color{0.015f, 0.862f, 0.313f, 1.f}, pf::Color{0.015f, 0.862f, 0.313f, 1.f},
        pf::Color{0.258f, 0.372f, 0.949f, 1.f}, pf::Color{0.717f, 0.015f, 0.921f, 1.f}};
    int ScoreTable1 = -1;
    int Targeted = 0;
    int TargetMachingCount = 3;
    int m_OneTargetBallCount = 0;
    int m_OneTargetBallMaxCount = 0;
    int m_MachingTargetOutGoldVal = 0;
    int m_OneMachingFailGoldVal = 0;
    int m_LastTargetVal = 0;
    float timer = 0.f;
    int m_timeCount = 30;
    bool timeEnd = true;
    E_BonusModeType m_BonusModeType = E_BonusModeType::Max;

    // The panel under a ball centre, by clamped fractions of the goal face.
    static int PanelAt(const pf::Vector3& ball, const pf::Vector3& left, const pf::Vector3& right,
                       const pf::Vector3& bottom, const pf::Vector3& top);

    // Sets up a timed game: 15 s, prize from the fail value, fresh placement.
    // The placement list is a shuffle of the value indexes seeded by the low
    // 32 bits of `clockTicks`, then one seeded by those of `clockTicks` + 1;
    // the panel the list's first entry names takes a random index instead.
    void SetTimedGame(std::int64_t clockTicks, pf::Random& random);
    // The three-ball variant's set-up (nothing starts it): no clock, its own tables.
    void SetOneByGame(std::int64_t clockTicks, pf::Random& random);

    // Value and colour of a panel in the current game's tables.
    int PanelValue(int panel) const;
    pf::Color PanelColor(int panel) const;

    // A goal on a panel: its value added to the prize, or 0 when it was
    // turned already (only m_LastTargetVal changes then).
    int TurnPanel(int panel);

    // One clock step of `scaledDelta` seconds; true when the end check is due.
    bool ClockStep(float scaledDelta);
    // The end check: the prize to hand over when the game ends now, once.
    std::optional<int> EndNow();
    // The three-ball variant takes a ball; the prize when that ends the game.
    std::optional<int> MinusCount();

    int OneTargetBallMaxCount() {
        m_OneTargetBallMaxCount = 3;
        return 3;
    }

private:
    void SetUp(E_BonusModeType type, std::int64_t clockTicks, pf::Random& random);
};
