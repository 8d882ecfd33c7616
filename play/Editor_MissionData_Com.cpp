/*
 * Loads the mission table and turns each row into a description, passing the values through one
 * set of scratch members. The load loop calls the row conversion stage by stage, then hands the
 * scratch row to the linked description function. Because the scratch row is shared, the reference
 * returned for one stage shows the next stage's values after the next call.
 */
#include "play/Editor_MissionData_Com.h"

#include "platform/log/EngineLog.h"

void Editor_MissionData_Com::Editor_MisstableDataLoad() {
    MissionScores.assign(12, 0);
    misTable = MissionTable();
    misTable.Load(Editror_csvMission);
    MissionCommentStrList.clear();
    for (int i = 0; i < misTable.NumRows(); ++i) {
        int pay = 0, skill = 0;
        m_MissionCloneData = Editor_GetMission(i, pay, skill);
        MissionCommentStrList.push_back(LinkUIControl ? LinkUIControl(m_MissionCloneData) : std::string());
    }
}

MissionRowValues& Editor_MissionData_Com::Editor_GetMission(int stageIndex, int& stagePay, int& skillPay) {
    // Looked up by the ID text, not by position: stage 3 needs a row whose ID is "3".
    const MissionTable::Row* row = misTable.Find_ID(std::to_string(stageIndex));
    MissionRowParsed parsed;
    if (!row) {
        pf::EngineLog::Error("Mission check: no row for stage " + std::to_string(stageIndex));
        return m_MissionCloneData;
    }
    if (const std::optional<MissionRowError> error = ParseMissionRow(*row, parsed)) {
        pf::EngineLog::Error("Mission check, stage " + std::to_string(stageIndex) + ", column " +
                             error->column + ": " + error->message);
        return m_MissionCloneData;
    }
    // The keeper-visibility entry is not written by this check.
    const int keeperVisible = m_MissionCloneData[eMisCSV::GoalKeeperVisible];
    // This replaces the whole row, so the visibility entry is saved before it and put back after
    // it.
    m_MissionCloneData = parsed.row;
    m_MissionCloneData[eMisCSV::GoalKeeperVisible] = keeperVisible;
    stagePay = parsed.stagePay;
    skillPay = parsed.skillPay;
    m_MissionTargetScale = parsed.targetScale;
    m_MissionBallPosition = parsed.ballPosition;
    m_MissionLang = parsed.lang;
    return m_MissionCloneData;
}
