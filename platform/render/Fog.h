// The scene's fog as the renderer draws it: on or off, its colour, its falloff
// and, for the linear falloff, where it starts and where it is full. The game
// sets it; the front end reads it when it draws the 3D scene.
#pragma once

#include "platform/core/EngineModule.h"
#include "platform/math/Color.h"

namespace pf {

class Engine;

enum class FogMode { Linear, Exponential, ExponentialSquared };

class Fog : public EngineModule {
public:
    explicit Fog(Engine&) {}

    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f, 1.f};
    FogMode mode = FogMode::ExponentialSquared;
    float startDistance = 0.f;
    float endDistance = 300.f;
};

} // namespace pf
