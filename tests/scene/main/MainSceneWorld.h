// The whole main scene ("MainGame") on a fresh engine, built by the scene code
// and driven headless through the real frame loop with a fixed frame time and
// seed; the engine log is captured, swipes go in through the input module.
#pragma once

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/EngineLog.h"
#include "play/GoalDetermine.h"
#include "play/GoalEvent.h"
#include "play/csStatic.h"
#include "scene/MainGameScene.h"
#include "ui/csUIControl.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace main_scene_test {

inline constexpr float kFrame = 1.f / 45.f; // the game's frame rate

struct Finish {
    bool goal = false;
    Area area = Area::None;
};

class MainSceneWorld {
public:
    // `beforeBuild` may fill the key-value store, as an earlier run would have.
    explicit MainSceneWorld(std::uint32_t seed = 7, const std::function<void(pf::Engine&)>& beforeBuild = {})
        : engine(seed) {
        m_OldSink = pf::EngineLog::SetSink([this](pf::LogLevel level, std::string_view text) {
            log.emplace_back(level, std::string(text));
        });
        if (beforeBuild) beforeBuild(engine);
        scene = scene::BuildMainGame(engine);
        GoalDetermine::EventFinishShoot += GoalEvent::Lambda(scene.match.hub, [this](bool goal, Area area) {
            finishes.push_back({goal, area});
        });
        engine.Frame(kFrame); // the starts: the controller initialises the sound service
    }
    ~MainSceneWorld() { pf::EngineLog::SetSink(m_OldSink); }
    MainSceneWorld(const MainSceneWorld&) = delete;
    MainSceneWorld& operator=(const MainSceneWorld&) = delete;

    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
        for (float t = 0.f; t < maxSeconds; t += kFrame) {
            if (done()) return true;
            engine.Frame(kFrame);
        }
        return done();
    }

    // What the stage map's button, the begin panel and the start signal do:
    // the stage is set up, its begin panel and start signal shown, then play.
    void StartStageThroughTheFlow(int index) {
        scene.match.hub->SetCurrentMissionSetting(index);
        scene.ui->selectSingleRoomInMission();
        engine.Frame(kFrame);
        scene.ui->selectPlayingMission_clickPlay();
        engine.Frame(kFrame);
        scene.ui->selectPlayingMission_inGameUI(); // the start signal's stored action
        engine.Frame(kFrame);
    }

    pf::Vector2 BallOnScreen() const {
        const pf::Vector3 s = scene.match.pitch.playCamera->WorldToScreenPoint(
            scene.match.pitch.ball->GetTransform().Position());
        return {s.x, s.y};
    }
    // A swipe from the ball; runs until the judge has decided the kick.
    std::optional<Finish> Kick(pf::Vector2 offset, int frames = 12, float maxSeconds = 8.f) {
        const std::size_t before = finishes.size();
        const pf::Vector2 from = BallOnScreen();
        engine.Module<pf::Input>().QueueSwipe(from, from + offset, frames);
        if (!RunUntil([&] { return finishes.size() > before; }, maxSeconds)) return std::nullopt;
        return finishes.back();
    }

    std::vector<std::string> Lines(pf::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& [l, text] : log)
            if (l == level) out.push_back(text);
        return out;
    }

    pf::Engine engine;
    scene::MainGameScene scene;
    std::vector<Finish> finishes;
    std::vector<std::pair<pf::LogLevel, std::string>> log;

private:
    pf::EngineLog::Sink m_OldSink;
};

} // namespace main_scene_test
