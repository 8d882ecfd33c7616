// The main camera as the per-frame cosmetics need it: the camera found last time
// while it is still a running main camera, else a fresh search. Saves every
// billboard a scan of the scene each frame.
#pragma once

#include "platform/core/Handle.h"

namespace pf {
class Camera;
class Engine;
} // namespace pf

class MainCameraLookup {
public:
    pf::Camera* Get(pf::Engine& engine);

private:
    pf::Handle<pf::Camera> m_Cached;
};
