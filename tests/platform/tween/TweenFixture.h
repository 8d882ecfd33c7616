// A fresh engine with its tween module, driven a frame at a time.
#pragma once

#include "platform/core/Engine.h"
#include "platform/tween/TweenEngine.h"

#include <gtest/gtest.h>

class TweenTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    pf::Engine engine{7};
    pf::TweenEngine& tweens = engine.Module<pf::TweenEngine>();

    pf::Transform& MakeTransform(const char* name = "t") { return engine.CreateObject(name).GetTransform(); }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i)
            engine.Frame(dt);
    }
    // Frames until the seconds have passed on the real clock (rounded up to whole frames).
    void Seconds(float s, float dt = kFrame) { Frames(static_cast<int>(s / dt + 0.999f), dt); }
};
