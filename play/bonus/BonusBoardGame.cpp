/*
 * Keeps the state of one bonus round and decides its prize without touching the scene. A set-up
 * call places the values and resets the counters, TurnPanel adds up the prize, and ClockStep
 * signals when EndNow should be asked for the result. m_BonusModeType selects both the value and
 * colour tables and the rule that ends the round, so it has to be set before any of them is used.
 */
#include "play/bonus/BonusBoardGame.h"

#include "foundation/csUtil.h"
#include "platform/math/MathUtil.h"

#include <cstddef>
#include <vector>

namespace {

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

int Low32(std::int64_t ticks) {
    return static_cast<int>(static_cast<std::uint32_t>(ticks & 0xffffffff));
}

bool ValidPanel(int panel) {
    return panel >= 0 && panel < BonusBoardGame::kPanelCount;
}

} // namespace

// The fractions are clamped, so a ball outside the face counts for the nearest edge panel. With u
// = 0.6 and v = 0.5 the column is 2 and the row 1, giving panel 2 + 4 * 1 = 6.
int BonusBoardGame::PanelAt(const pf::Vector3& ball, const pf::Vector3& left, const pf::Vector3& right,
                            const pf::Vector3& bottom, const pf::Vector3& top) {
    const float u = pf::InverseLerp(left.x, right.x, ball.x);
    const float v = pf::InverseLerp(bottom.y, top.y, ball.y);
    const int column = u < 0.25f ? 0 : u < 0.5f ? 1 : u < 0.75f ? 2 : 3;
    const int row = v < 0.333f ? 0 : v < 0.666f ? 1 : 2;
    return column + kColumns * row;
}

void BonusBoardGame::SetTimedGame(std::int64_t clockTicks, pf::Random& random) {
    SetUp(E_BonusModeType::MachingTime, clockTicks, random);
}

void BonusBoardGame::SetOneByGame(std::int64_t clockTicks, pf::Random& random) {
    SetUp(E_BonusModeType::MachingOneBy, clockTicks, random);
}

void BonusBoardGame::SetUp(E_BonusModeType type, std::int64_t clockTicks, pf::Random& random) {
    timer = type == E_BonusModeType::MachingTime ? kTimedGameSec : 0.f;
    m_BonusModeType = type;
    timeEnd = false;
    Targeted = 0;
    TargetMachingCount = 3;
    m_OneTargetBallCount = 3;
    m_OneTargetBallMaxCount = 3;
    m_MachingTargetOutGoldVal = m_OneMachingFailGoldVal;
    // -1 marks a panel as unplaced; the loop below relies on it to leave the randomly valued panel
    // alone.
    PanelPointIndex.fill(-1);

    const std::vector<int> list = csUtil::Concat(csUtil::RandomSuffle2(6, Low32(clockTicks)),
                                                 csUtil::RandomSuffle2(6, Low32(clockTicks + 1)));
    ScoreTable1 = random.Range(0, 6);
    // Must come before the loop. If list[0] is 4, panel 4 takes the random index and list[4] goes
    // unused.
    PanelPointIndex[At(list[0])] = ScoreTable1;
    for (int i = 0; i < kPanelCount; ++i) {
        PanelOn[At(i)] = false;
        if (PanelPointIndex[At(i)] == -1) PanelPointIndex[At(i)] = list[At(i)];
    }
}

int BonusBoardGame::PanelValue(int panel) const {
    if (!ValidPanel(panel)) return 0;
    const int index = PanelPointIndex[At(panel)];
    if (index < 0 || index >= 6) return 0;
    return m_BonusModeType == E_BonusModeType::MachingOneBy ? OneScoreTable[At(index)]
                                                            : TimeScoreTable[At(index)];
}

pf::Color BonusBoardGame::PanelColor(int panel) const {
    if (!ValidPanel(panel)) return pf::Color::White();
    const int index = PanelPointIndex[At(panel)];
    if (index < 0 || index >= 6) return pf::Color::White();
    return m_BonusModeType == E_BonusModeType::MachingOneBy ? ColorTable[At(index)]
                                                            : TimeColorTable[At(index)];
}

// A repeated or out-of-range panel costs no ball and leaves the prize as it was.
int BonusBoardGame::TurnPanel(int panel) {
    if (!ValidPanel(panel) || PanelOn[At(panel)]) {
        m_LastTargetVal = 0;
        return 0;
    }
    const int value = PanelValue(panel);
    --m_OneTargetBallCount;
    ++Targeted;
    PanelOn[At(panel)] = true;
    m_MachingTargetOutGoldVal += value;
    m_LastTargetVal = value;
    return value;
}

// Once the clock has reached 0, this returns true on each step until EndNow sets timeEnd. With
// 0.01 s left, a step of 0.016 s is clamped to 0 and reports the end.
bool BonusBoardGame::ClockStep(float scaledDelta) {
    if (timeEnd) return false;
    if (timer > 0.f) timer -= scaledDelta;
    if (timer <= 0.f) {
        timer = 0.f;
        return true;
    }
    return false;
}

std::optional<int> BonusBoardGame::EndNow() {
    switch (m_BonusModeType) {
    case E_BonusModeType::MachingTime:
        if (timer > 0.f || timeEnd) return std::nullopt;
        // Latches the timed game so that its prize is handed out once; the other modes have no
        // such latch and answer again on a repeated call.
        timeEnd = true;
        return m_MachingTargetOutGoldVal;
    case E_BonusModeType::MachingOneBy:
        if (Targeted >= TargetMachingCount || m_OneTargetBallCount <= 0) return m_MachingTargetOutGoldVal;
        return std::nullopt;
    case E_BonusModeType::Max:
        if (Targeted >= TargetMachingCount) return m_LastTargetVal;
        return std::nullopt;
    }
    return std::nullopt;
}

// TurnPanel takes a ball as well, so using both for one shot would take two.
std::optional<int> BonusBoardGame::MinusCount() {
    --m_OneTargetBallCount;
    if (Targeted >= TargetMachingCount || m_OneTargetBallCount <= 0) return m_MachingTargetOutGoldVal;
    return std::nullopt;
}
