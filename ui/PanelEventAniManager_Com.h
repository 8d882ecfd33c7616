// The scene's one pop tween for panels and dialogs: a uniform scale from a
// start to an end size. Interface tweens run on real time, so panels and
// dialogs still animate while the game is paused.
#pragma once

#include "foundation/Singleton_Mono.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"

#include <functional>

namespace pf {
class Transform;
}

class PanelEventAniManager_Com : public Singleton_Mono<PanelEventAniManager_Com> {
public:
    pf::Vector3 m_TempStartScaleVal = pf::Vector3::One();
    pf::Vector3 m_TempEndScaleVal = pf::Vector3::One();

    // Pauses the target's running tweens first when `p_targetstop`.
    void SetScaleAnimation(pf::Transform* p_target, float p_startscale, float p_endscale, float p_sec,
                           std::function<void()> p_callfn, pf::Ease p_easetype, bool p_targetstop);
    void SetMoveAnimation(pf::Transform* p_target, const pf::Vector3& p_startpos,
                          const pf::Vector3& p_endpos) {}
};
