// The five stadium variants of the match; the hub picks one per stage.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"

#include <array>

class csStadium : public pf::Component {
public:
    std::array<pf::Handle<pf::SceneObject>, 5> _Stadium{}; // _StadiumA .. _StadiumE
    pf::Vector3 m_InitSettingPos;
    bool m_ISInitStadium = false;

    // Variant 0..4 shows exactly that one; any other value changes nothing.
    void activeStadium1(int variant);
    void SetInitStadiumPos() { m_ISInitStadium = true; }
};
