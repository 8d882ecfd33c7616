/*
 * Stores the stage's gate count and shape index, then on request activates the one shape at that
 * index and pauses and hides the rest. The rule has to be set before a shape is asked for, and a
 * shape has to be chosen before the gates can be checked.
 */
#include "play/GoalPathDataManager.h"

#include "platform/core/SceneObject.h"
#include "play/GoalPathDrawLine_Com.h"

void GoalPathDataManager::SetUseGoalTargetPath(int count, int modeNum) {
    m_CurrentMissionTargetPathCount = count;
    m_CurrentMissionTargetPatModeNum = modeNum;
    if (count <= 0) {
        HideAllGoalPathDrawLine();
        m_ISUseGoalTargetPath = false;
    } else {
        m_ISUseGoalTargetPath = true;
    }
    // Drops the former stage's shape, so none is current until the next layout call.
    m_CurrentGoalPathDrawLineCom = nullptr;
}

void GoalPathDataManager::HideAllGoalPathDrawLine() {
    for (const auto& h : ChildPathCoreComList)
        if (GoalPathDrawLine_Com* shape = h.Get()) {
            shape->SetPauseTween();
            shape->Object().SetActive(false);
        }
}

GoalPathDrawLine_Com* GoalPathDataManager::SetRandomGoalPathDrawLine() {
    if (!m_ISUseGoalTargetPath) return nullptr;
    m_CurrentGoalPathDrawLineCom = nullptr;
    for (std::size_t i = 0; i < ChildPathCoreComList.size(); ++i) {
        GoalPathDrawLine_Com* shape = ChildPathCoreComList[i].Get();
        if (!shape) continue;
        // The stage's index decides, with no draw involved: 2 picks the third entry. Empty entries
        // are skipped but keep their place in the numbering.
        if (static_cast<int>(i) == m_CurrentMissionTargetPatModeNum) {
            m_CurrentGoalPathDrawLineCom = shape;
            shape->Object().SetActive(true);
            shape->SetInitSettingPath(m_CurrentMissionTargetPathCount);
        } else {
            shape->SetPauseTween();
            shape->Object().SetActive(false);
        }
    }
    return m_CurrentGoalPathDrawLineCom.Get();
}

bool GoalPathDataManager::ISCurrentTargetAllCollision() const {
    GoalPathDrawLine_Com* shape = m_CurrentGoalPathDrawLineCom.Get();
    if (!shape) {
        Debug::LogError(" ISCurrentTargetAllCollision Null Data : ");
        // With no shape chosen there are no gates to miss, so the answer is yes.
        return true;
    }
    int count = 0;
    return shape->ISAllCollision(count);
}

void GoalPathDataManager::Editor_SetChildGoalPathCom() {
    // Emptied first, so running the tool again does not list children twice.
    ChildPathCoreComList.clear();
    for (const pf::Transform* child : GetTransform().Children()) {
        if (GoalPathDrawLine_Com* shape = child->Object().Get<GoalPathDrawLine_Com>())
            ChildPathCoreComList.emplace_back(shape);
        else
            Debug::LogFormat("Editor_SetChildGoalPathCom Null Type : {0}", child->Object().Name());
    }
}
