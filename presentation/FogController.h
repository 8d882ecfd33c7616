// Applies the scene's fog settings to the renderer when the scene starts.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/render/Fog.h"

class FogController : public pf::Component {
public:
    bool isFogActive = false;
    pf::Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
    pf::FogMode fogMode = pf::FogMode::Linear;
    float fogStartDistance = 0.f;
    float fogEndDistance = 300.f;

    void OnStart() override { SetFog(); }
    void SetFog();
};
