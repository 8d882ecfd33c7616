/*
 * Combines the hub's mode with the current mission row to allow or forbid a slow-down, the stage
 * test building on the mode test.
 */
#include "presentation/SlowDownStage.h"

#include "play/csMission.h"
#include "play/csStatic.h"
#include "play/eColorInMission.h"
#include "play/eModeInMission.h"

namespace {

// Null when the hub, its mission holder or the current row is absent.
const MissionRowValues* CurrentRow() {
    csStatic* hub = csStatic::instance.Get();
    csMission* mis = hub ? hub->mis.Get() : nullptr;
    return mis ? mis->curMission : nullptr;
}

} // namespace

bool SlowDownModeAllowed() {
    csStatic* hub = csStatic::instance.Get();
    if (!hub || hub->Mode == eMode::Bonus) return false;
    const MissionRowValues* row = CurrentRow();
    // A missing row sets no limit, so the hub's mode alone has decided by then.
    return !row || (*row)[eMisCSV::ModeGame] != static_cast<int>(eModeInMission::multimode);
}

bool SlowDownStageAllowed() {
    if (!SlowDownModeAllowed()) return false;
    const MissionRowValues* row = CurrentRow();
    return !row || (*row)[eMisCSV::ModeTarget] == static_cast<int>(eColorInMission::empty);
}
