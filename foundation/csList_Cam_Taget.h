// Scene data of the lobby camera: camera position i and its look-at target i,
// indexed by lobby point.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

#include <vector>

class csList_Cam_Taget : public pf::Component {
public:
    std::vector<pf::Handle<pf::Transform>> Cams;
    std::vector<pf::Handle<pf::Transform>> Targets;
};
