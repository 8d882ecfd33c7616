/*
 * Passes the reset on to each listed gate, skipping empty handles.
 */
#include "play/GoalPathCore_Com.h"

#include "play/GoalPathElement_Com.h"

void GoalPathCore_Com::SetInitSettingPath() {
    for (const auto& h : ClonePathElementCom)
        if (GoalPathElement_Com* gate = h.Get()) gate->SetResetPath();
}
