// Developer pinch zoom: with exactly two fingers, the main camera's
// orthographic size follows the ratio of the fingers' first distance to their
// present one.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

class csCamPinchZoom : public pf::Component {
public:
    pf::Vector2 FingerV1;
    pf::Vector2 FingerV2;
    float orthoSize = 0.f;

    void OnStart() override;
    void OnFrame() override;
};
