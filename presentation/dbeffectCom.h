// A shot flash: at the first kick after it was switched on, its children are
// switched on for 1 s of game time, then off.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <vector>

namespace pf {
class SceneObject;
}

class dbeffectCom : public pf::Component {
public:
    std::vector<pf::Handle<pf::SceneObject>> Child;
    bool effectOn = false;
    float Timer = 1.f;

    void OnFrame() override;
    void OnDisabled() override;

private:
    void SwitchChildren(bool on);
};
