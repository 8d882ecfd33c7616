// Shows one frame of a sprite sheet, picked from outside (an animation or the
// scene writes iCurrentFrame); the offset changes only when the number does.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"
#include "presentation/OwnMaterialSlot.h"

#include <vector>

namespace pf {
class Renderer;
}

class csFrame1 : public pf::Component {
public:
    int iCountX = 1;
    int iCountY = 1;
    std::vector<int> UsedFrames;
    int UsedMatID = 0;
    int iCurrentFrame = 0;
    int iOldFrame = -1;
    pf::Handle<pf::Renderer> rd;
    std::vector<pf::Vector2> OffsetVL;

    void OnStart() override;
    void OnFrame() override;

private:
    OwnMaterialSlot m_Material;
};
