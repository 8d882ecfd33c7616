// A keeper's-eye view a scene may carry (static `share`): the front camera, or
// the one behind the goal with the keeper, the net and the wall see-through.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"

class SwitchCamera : public pf::Component {
public:
    static inline pf::Handle<SwitchCamera> share;

    pf::Handle<pf::SceneObject> _cameraFront;
    pf::Handle<pf::SceneObject> _cameraBack;
    bool _isFront = true;
    pf::MaterialPtr _matGK1, _matGK2, _matGK3;
    pf::MaterialPtr _matNetGoal;

    void OnWake() override { share = this; }

    bool IsFront() const { return _isFront; }
    void SetIsFront(bool front);
    // Interface bindings: seeing the kick as the keeper is the view from behind.
    void OnToggle_BeGoalKeeper(bool keeper) { SetIsFront(!keeper); }
    void onValueChange_FrontCamera(bool front) { SetIsFront(front); }
};
