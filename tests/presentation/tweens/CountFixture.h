// A fresh engine with one interface text carrying a count tween, driven by
// frames of a fixed 1/64 s (exact in binary, so elapsed times add up exactly).
#pragma once

#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "platform/ui/Text.h"
#include "presentation/csCountingTween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CountTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 64.f;

    pf::Engine engine{11};
    pf::SceneObject& label = engine.CreateObject("ScoreLabel");
    pf::Text& text = label.Add<pf::Text>();
    csCountingTween& count = label.Add<csCountingTween>();
    std::vector<std::string> logged;
    pf::EngineLog::Sink previousSink =
        pf::EngineLog::SetSink([this](pf::LogLevel, std::string_view line) { logged.emplace_back(line); });

    ~CountTest() override { pf::EngineLog::SetSink(previousSink); }

    // Runs frames until `seconds` have passed, recording the text after each.
    std::vector<std::string> Run(float seconds) {
        std::vector<std::string> shown;
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            engine.Frame(kFrame);
            shown.push_back(text.GetText());
        }
        return shown;
    }
};
