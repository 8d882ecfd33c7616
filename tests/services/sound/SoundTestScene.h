// A main scene cut down to the sound objects: the sound-pool bridge with the
// default preload list, the sound service and its music source, on a fresh
// engine with the recording audio device. Time moves in whole frames.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "services/sound/AudioCenter.h"
#include "services/sound/NewSoundManager.h"
#include "services/sound/SoundTable.h"

#include <gtest/gtest.h>

#include <set>

#include <string>
#include <vector>

struct SoundScene : ::testing::Test {
    pf::Engine engine{7};
    pf::AudioSystem& audio = engine.Module<pf::AudioSystem>();
    pf::NullAudioDevice& rec = *audio.Recorder();
    AudioCenter* center = nullptr;
    NewSoundManager* sound = nullptr;
    pf::AudioSource* music = nullptr;
    std::vector<std::pair<pf::LogLevel, std::string>> log;
    pf::EngineLog::Sink oldSink;

    void SetUp() override {
        oldSink = pf::EngineLog::SetSink([this](pf::LogLevel level, std::string_view text) {
            log.emplace_back(level, std::string(text));
        });
        {
            pf::Engine::WakeBatch batch(engine);
            center = &engine.CreateObject("AudioCenter").Add<AudioCenter>();
            center->BeepAudioClipArr = DefaultSoundPreloadList();
            auto& manager = engine.CreateObject("NewSoundManager");
            sound = &manager.Add<NewSoundManager>();
            music = &engine.CreateObject("BGM", &manager.GetTransform()).Add<pf::AudioSource>();
            sound->MemAudioSource = music;
        }
        sound->init();
    }
    void TearDown() override { pf::EngineLog::SetSink(oldSink); }

    // Runs frames of 10 ms until the game clock reaches `t` seconds.
    void RunTo(double t) {
        while (engine.Clock().Time() + 0.005 < t)
            engine.Frame(0.01f);
    }
    int Plays(const std::string& clip) const { return rec.PlayCount(clip); }
    int Warnings() const {
        int n = 0;
        for (const auto& l : log)
            n += l.first == pf::LogLevel::Warning;
        return n;
    }
    std::string LastMusic() const {
        for (auto it = rec.Records().rbegin(); it != rec.Records().rend(); ++it)
            if (it->kind == pf::AudioRecord::Kind::Play && it->file.parent_path().filename() == "BGM")
                return it->clip;
        return {};
    }
};
