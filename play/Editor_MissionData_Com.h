// Developer check of the mission table: converts every row the way the
// mission holder does and collects the screen-flow controller's description
// of each. No game code calls it; a developer button may.
#pragma once

#include "data/MissionTable.h"
#include "platform/core/Component.h"
#include "platform/core/TextAsset.h"
#include "play/MissionRowParse.h"
#include "play/eMisCSV.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class Editor_MissionData_Com : public pf::Component {
public:
    void Editor_MisstableDataLoad();
    // Fills the scratch arrays from the stage's row; a stage without a usable
    // row logs an error and leaves them as they were.
    MissionRowValues& Editor_GetMission(int stageIndex, int& stagePay, int& skillPay);

    pf::TextAsset Editror_csvMission;
    // The screen-flow controller's `Editor_GetCurrentMissionCommentString`.
    std::function<std::string(const MissionRowValues&)> LinkUIControl;
    MissionTable misTable;
    std::vector<int> MissionScores;
    std::vector<std::string> MissionCommentStrList;
    MissionRowValues m_MissionCloneData;
    std::array<std::string, kMissionLanguageCount> m_MissionLang;
    std::array<float, 2> m_MissionTargetScale{};
    std::array<float, 4> m_MissionBallPosition{};
};
