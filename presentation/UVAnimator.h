// Scrolls the texture of its own material by a speed per second of game time.
#pragma once

#include "platform/core/Component.h"
#include "presentation/OwnMaterialSlot.h"

class UVAnimator : public pf::Component {
public:
    float USpeed = 0.f;
    float VSpeed = 0.f;

    void OnFrame() override;

private:
    OwnMaterialSlot m_Material;
};
