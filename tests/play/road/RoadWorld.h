// The main scene's match, built by the scene code on a fresh engine with the
// screen-flow controller, the in-game panel, the player data store and the
// keeper roster, driven headless through the real frame loop with a fixed
// frame time and seed. Swipes go in through the input module's injection API.
#pragma once

#include "data/GoalKeeperDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/mission/MissionCsvText.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "play/GoalDetermine.h"
#include "play/ShootAI.h"
#include "play/csMission.h"
#include "play/csStatic.h"
#include "scene/match/MainGameMatch.h"
#include "screens/PlayingPanel_Com.h"
#include "ui/csUIControl.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace road_test {

inline constexpr float kFrame = 1.f / 45.f; // the game's frame rate

struct Finish {
    bool goal = false;
    Area area = Area::None;
    float time = 0.f;
};

class RoadWorld {
public:
    explicit RoadWorld(std::string csv, std::uint32_t seed = 7) : engine(seed) {
        {
            pf::Engine::WakeBatch batch(engine);
            match = scene::BuildMainGameMatch(engine, pf::TextAsset{"MissionTable", std::move(csv)});
            data = &engine.CreateObject("PlayerDataManager").Add<PlayerDataManager>();
            keepers = &engine.CreateObject("GoalKeeperDataManager").Add<GoalKeeperDataManager>();
            panel = &engine.CreateObject("PlayingPanel").Add<PlayingPanel_Com>();
            ui = &engine.CreateObject("csUIControl").Add<csUIControl>();
            scene::LinkMatchServices(match, {ui, panel, data, keepers});
            ui->hooks.setVisibleExtraPanelUICom = [this] { continueOffers.push_back(Now()); };
            ui->hooks.setStartClearAni = [this] { successes.push_back(Now()); };
        }
        data->InitSettingPlayerDataManager();
        GoalDetermine::EventFinishShoot += GoalEvent::Lambda(match.hub, [this](bool goal, Area area) {
            finishes.push_back({goal, area, Now()});
        });
        // The lobby: the camera settles before the first stage, as after the title.
        Run(1.f);
    }

    float Now() const { return engine.Clock().Time(); }
    csStatic& hub() { return *match.hub; }
    csMission& mis() { return *match.mission; }
    ShootAI& shoot() { return *match.shoot; }
    pf::Input& input() { return engine.Module<pf::Input>(); }
    int Result(eMisCSV i) const { return (*match.mission->curMissionResult)[i]; }
    E_MissionStateType State() const { return match.mission->GetCurrentMissionType(); }

    // What a stage button and the screen flow do up to the first kick.
    void StartStage(int index) {
        hub().SetCurrentMissionSetting(index);
        ui->selectSingleRoomInMission();
        ui->selectPlayingMission_inGameUI();
        engine.Frame(kFrame);
    }

    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        engine.RunFrames(frames, kFrame);
    }
    // Runs frames until the condition holds; false when it did not within the time.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
        for (float t = 0.f; t < maxSeconds; t += kFrame) {
            if (done()) return true;
            engine.Frame(kFrame);
        }
        return done();
    }

    pf::Vector2 BallOnScreen() const {
        const pf::Vector3 s =
            match.pitch.playCamera->WorldToScreenPoint(match.pitch.ball->GetTransform().Position());
        return {s.x, s.y};
    }
    // A swipe from the ball by `offset` pixels over `frames` frames of movement.
    void SwipeFromBall(pf::Vector2 offset, int frames) {
        const pf::Vector2 from = BallOnScreen();
        input().QueueSwipe(from, from + offset, frames);
    }
    // Plays a swipe from the ball and runs until the judge has decided the kick.
    std::optional<Finish> Kick(pf::Vector2 offset, int frames = 12, float maxSeconds = 8.f) {
        const std::size_t before = finishes.size();
        SwipeFromBall(offset, frames);
        if (!RunUntil([&] { return finishes.size() > before; }, maxSeconds)) return std::nullopt;
        return finishes.back();
    }

    pf::Engine engine;
    scene::MatchScene match;
    csUIControl* ui = nullptr;
    PlayingPanel_Com* panel = nullptr;
    PlayerDataManager* data = nullptr;
    GoalKeeperDataManager* keepers = nullptr;
    std::vector<Finish> finishes;
    std::vector<float> continueOffers;
    std::vector<float> successes;
};

} // namespace road_test
