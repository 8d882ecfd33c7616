/*
 * Copies the mission mode and the coming kick's score weight from the play hub into the panel;
 * without a hub both keep their last values.
 */
#include "screens/PlayingPanel_Com.h"

#include "play/csMission.h"
#include "play/csStatic.h"
#include "ui/csUIControl.h"

void PlayingPanel_Com::SetVisibleSettingPlayingPanelCom() {
    // Cleared before the hub check, so it resets in any case.
    m_ISMultiPlay = false;
    csStatic* hub = csStatic::instance.Get();
    if (!hub) return;
    if (csMission* mis = hub->mis.Get()) {
        mis->SetItemEXAddGoalNSec();
        m_CurrentMissionMode = mis->GetCurrentMissionGameModeType();
    }
    if (csUIControl* ui = hub->ui.Get()) ui->m_ISShootEnable = true;
}

void PlayingPanel_Com::UpdateAddWeightScoreVal() {
    if (csStatic* hub = csStatic::instance.Get()) {
        float weight = 0.f;
        m_KickerWeightMultiVal = hub->GetCurrentScoreWeightVal(weight);
    }
}
