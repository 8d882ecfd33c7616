/*
 * Schedules the two switches of EnableModeAnim independently; both delays run from the start, so
 * the later one decides the final state.
 */
#include "presentation/csFrameAnimDelay.h"

#include "platform/core/SceneObject.h"
#include "presentation/csFrameAnim.h"

void csFrameAnimDelay::OnStart() {
    if (!cs) cs = Object().Get<csFrameAnim>();
    if (m_Begin)
        Invoke(m_DelayTimeBegin, [this] {
            if (csFrameAnim* anim = cs.Get()) anim->EnableModeAnim = true;
        });
    if (m_End)
        Invoke(m_DelayTimeEnd, [this] {
            if (csFrameAnim* anim = cs.Get()) anim->EnableModeAnim = false;
        });
}
