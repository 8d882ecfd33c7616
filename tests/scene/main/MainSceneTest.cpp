// The main scene as the game loads it: built headless by the scene code, its
// managers found the way the game finds them, woken in the documented order,
// the slot table filled, a stage played through the screen flow, the sound
// service hearing the ball, the player data read from the engine's store, and
// the same play on every run with the same seed.
#include "MainSceneWorld.h"

#include "data/BallDataManager.h"
#include "data/GoalKeeperDataManager.h"
#include "data/LocalDate.h"
#include "data/MemberDataManager.h"
#include "data/PellimorGooglaBillingManager.h"
#include "data/PlayerDataManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/physics/Collision.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "play/GoalPathDataManager.h"
#include "play/Shoot.h"
#include "play/ShootAI.h"
#include "play/csMission.h"
#include "screens/PlayingPanel_Com.h"
#include "screens/ScrollPagePanelUI_Com.h"
#include "screens/cs321Ok.h"
#include "services/adverts/PellimorAdMobManager.h"
#include "services/language/LanguageM.h"
#include "services/language/PellimorLanguageManager.h"
#include "services/sound/AudioCenter.h"
#include "services/sound/NewSoundManager.h"
#include "services/sound/SoundServiceLinks.h"
#include "services/startup/RootStartManager.h"
#include "ui/BackKeyEventManager.h"
#include "ui/ModalTopCanvas.h"
#include "ui/PanelEventAniManager_Com.h"
#include "ui/SpriteManager.h"
#include "ui/csUIControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace main_scene_test;

namespace {

const pf::Vector2 kStraight{0.f, 1100.f};

std::string ActiveSlots(const csUIControl& ui) {
    std::string s;
    for (int i = 0; i < csUIControl::kSlotCount; ++i) {
        const pf::SceneObject* o = ui.SlotObject(static_cast<eUI>(i));
        s += !o ? '-' : o->ActiveSelf() ? '1' : '0';
    }
    return s;
}

} // namespace

TEST(MainScene, LoadsByNameHeadlessAndRunsWithoutErrors) {
    pf::Engine engine(3);
    std::vector<std::string> errors;
    const auto old = pf::EngineLog::SetSink([&](pf::LogLevel level, std::string_view text) {
        if (level == pf::LogLevel::Error) errors.emplace_back(text);
    });
    scene::RegisterScenes(engine);
    engine.LoadSceneNow(scene::kMainGameSceneName);
    engine.RunFrames(200, kFrame);
    pf::EngineLog::SetSink(old);

    EXPECT_EQ(engine.ActiveScene().Name(), "MainGame");
    ASSERT_NE(csStatic::instance.Get(), nullptr);
    EXPECT_EQ(csStatic::instance->mis->misTable.NumRows(), 1000);
    EXPECT_TRUE(csStatic::instance->mis->MissionTableLoadOk());
    EXPECT_TRUE(errors.empty()) << errors.front();
    // At the title, the play camera shows the pitch under the start button.
    EXPECT_TRUE(csStatic::instance->_MainCam->ActiveInHierarchy());
    EXPECT_TRUE(csStatic::instance->ui->isActiveStartPanel());
}

TEST(MainScene, TheManagersAreFoundTheWayTheGameFindsThem) {
    MainSceneWorld w;
    const scene::MainGameScene& s = w.scene;
    const std::vector<std::pair<const char*, std::pair<const void*, const void*>>> found{
        {"csStatic.instance", {csStatic::instance.Get(), s.match.hub}},
        {"hub.ui", {s.match.hub->ui.Get(), s.ui}},
        {"hub.mis", {s.match.hub->mis.Get(), s.match.mission}},
        {"ShootAI.shareAI", {ShootAI::shareAI.Get(), s.match.shoot}},
        {"Shoot.share", {Shoot::share.Get(), s.match.shoot}},
        {"GoalPathDataManager", {GoalPathDataManager::GetI(), s.match.paths}},
        {"RootStartManager", {RootStartManager::GetI(), s.root}},
        {"PlayerDataManager", {PlayerDataManager::GetI(), s.data.player}},
        {"BallDataManager", {BallDataManager::GetI(), s.data.balls}},
        {"MemberDataManager", {MemberDataManager::GetI(), s.data.members}},
        {"GoalKeeperDataManager", {GoalKeeperDataManager::GetI(), s.data.keepers}},
        {"PellimorGooglaBillingManager", {PellimorGooglaBillingManager::GetI(), s.data.freeGold}},
        {"ModalTopCanvas", {ModalTopCanvas::GetI(), s.dialogs}},
        {"BackKeyEventManager", {BackKeyEventManager::GetI(), s.backKey}},
        {"PanelEventAniManager_Com", {PanelEventAniManager_Com::GetI(), s.popTween}},
        {"SpriteManager", {SpriteManager::GetI(), s.sprites}},
        {"NewSoundManager.share", {NewSoundManager::share.Get(), s.sound.service}},
        {"AudioCenter.instance", {AudioCenter::instance.Get(), s.sound.bridge}},
        {"PellimorLanguageManager", {PellimorLanguageManager::GetI(), s.language}},
        {"PellimorAdMobManager", {PellimorAdMobManager::GetI(), s.adverts}},
    };
    for (const auto& [name, pair] : found) {
        SCOPED_TRACE(name);
        EXPECT_NE(pair.first, nullptr);
        EXPECT_EQ(pair.first, pair.second);
    }
    // The back-key manager lives on across scene loads once found.
    EXPECT_TRUE(s.backKey->Object().GetScene()->IsPersistent());
    EXPECT_EQ(s.ui->_PlayingUI.Get(), s.panels.playing);
    EXPECT_EQ(s.ui->cs321.Get(), s.panels.startSignal);
    EXPECT_EQ(s.ui->_MainCam.Get(), s.match.hub->_MainCam.Get());
}

TEST(MainScene, WakesTheHubFirstThenTheDataLoadThenTheController) {
    MainSceneWorld w;
    const std::vector<pf::Component*> all = w.engine.FindAll<pf::Component>(true);
    const auto at = [&](const pf::Component* c) {
        return std::find(all.begin(), all.end(), c) - all.begin();
    };
    // Inside one wake batch, creation order is wake order.
    EXPECT_LT(at(w.scene.match.hub), at(w.scene.root));
    EXPECT_LT(at(w.scene.root), at(w.scene.ui));
    EXPECT_LT(at(w.scene.match.hub), at(w.scene.match.mission));
    EXPECT_LT(at(w.scene.sound.bridge), at(w.scene.sound.service));
    // What the controller did when it woke: the table is filled and the
    // mission holder's table loaded once.
    EXPECT_EQ(w.scene.ui->SlotObject(eUI::_PlayingUI), &w.scene.panels.playing->Object());
    EXPECT_EQ(w.scene.match.mission->misTable.NumRows(), 1000);
    EXPECT_FALSE(w.scene.panels.dailyGift->Object().ActiveSelf());
    // What it did when it started: the start label from the text table.
    EXPECT_EQ(w.scene.panels.startLabel->GetText(), LanguageM::GetTextValue("게임시작"));
}

TEST(MainScene, TheSlotTableHoldsSeventeenPanelsAndTwoEmptySlots) {
    MainSceneWorld w;
    csUIControl& ui = *w.scene.ui;
    std::vector<const pf::SceneObject*> seen;
    for (int i = 0; i < csUIControl::kSlotCount; ++i) {
        SCOPED_TRACE(i);
        const pf::SceneObject* o = ui.SlotObject(static_cast<eUI>(i));
        if (i == 14 || i == 15) {
            EXPECT_EQ(o, nullptr);
            continue;
        }
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), o), 0);
        seen.push_back(o);
    }
    EXPECT_EQ(ActiveSlots(ui), "00000000000000--000"); // the title alone at start
    EXPECT_NE(ui.SlotObject(eUI::_ScrollPage)->Get<ScrollPagePanelUI_Com>(), nullptr);
    EXPECT_NE(ui.SlotObject(eUI::_3210)->Get<cs321Ok>(), nullptr);

    // The start button opens the lobby: the stage map, then the bars after 0.2 s.
    ASSERT_TRUE(w.engine.Module<pf::UiSystem>().Click("StartButton"));
    EXPECT_FALSE(ui.isActiveStartPanel());
    EXPECT_EQ(ActiveSlots(ui), "10000000100000--000");
    w.Run(0.3f);
    EXPECT_EQ(ActiveSlots(ui), "01000000100001--000");
    ui.activeUIOnly(eUI::QuitPanelUI);
    EXPECT_EQ(ActiveSlots(ui), "00000000000000--001");
}

TEST(MainScene, AStageStartedThroughTheScreenFlowIsKickedAndDecided) {
    MainSceneWorld w;
    csUIControl& ui = *w.scene.ui;
    EXPECT_FALSE(IsInGamePanelShown());
    w.StartStageThroughTheFlow(1);
    EXPECT_EQ(ActiveSlots(ui), "00100000000000--000");
    EXPECT_TRUE(IsInGamePanelShown());
    EXPECT_TRUE(ui.m_ISShootEnable);
    EXPECT_TRUE(w.scene.match.pitch.playCamera->Object().ActiveInHierarchy());
    // The stage's objective line, in the language in force, from its mission row.
    EXPECT_FALSE(ui.GetCurrentMissionCommentString().empty());

    const std::optional<Finish> f = w.Kick(kStraight);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->goal);
    EXPECT_EQ(w.scene.match.hub->shooted, 1);
    EXPECT_EQ(w.scene.match.hub->shootedGoal, 1);
    EXPECT_EQ((*w.scene.match.mission->curMissionResult)[eMisCSV::GoalCount], 1);
    // Stage 1 asks for two goals: the turn delay brings the next turn.
    ASSERT_TRUE(w.RunUntil([&] { return !w.scene.match.shoot->IsShoot(); }, 3.f));
    EXPECT_TRUE(ui.m_ISShootEnable);
}

TEST(MainScene, TheSoundServiceHearsEachBallCollisionOnceEvenAfterASecondInit) {
    MainSceneWorld w;
    NewSoundManager& sound = *w.scene.sound.service;
    pf::NullAudioDevice& rec = *w.engine.Module<pf::AudioSystem>().Recorder();
    sound.MinSameSFXSoundDelaySec = 0.f; // no same-sound guard: every handler call would be heard
    sound.init();                        // the controller's start ran it once already
    sound.init();

    pf::SceneObject& net = w.engine.CreateObject("NetProbe");
    net.SetTag("Net");
    pf::Collision hit;
    hit.object = &net;
    rec.ClearRecords();
    Shoot::EventOnCollisionEnter.Invoke(hit);
    EXPECT_EQ(rec.PlayCount("InGame_NetHit02"), 1);

    // A real kick: as many collision sounds as collisions the ball reported.
    std::map<std::string, int> contacts;
    Shoot::EventOnCollisionEnter += pf::Delegate<void(const pf::Collision&)>::Lambda(
        &net, [&](const pf::Collision& c) { ++contacts[c.object ? c.object->Tag() : ""]; });
    w.StartStageThroughTheFlow(1);
    rec.ClearRecords();
    ASSERT_TRUE(w.Kick(kStraight));
    w.Run(1.f);
    ASSERT_GT(contacts["Net"], 0);
    EXPECT_EQ(rec.PlayCount("InGame_NetHit02"), contacts["Net"]);
    int grounds = 0;
    for (const char* clip : {"Ground01", "Ground02", "Ground03"})
        grounds += rec.PlayCount(clip);
    EXPECT_EQ(grounds, contacts["ground"]);
}

TEST(MainScene, ThePlayerDataIsReadFromTheEngineStoreWhenTheSceneWakes) {
    const auto earlierRun = [](pf::Engine& engine) {
        PlayerDataStore before(engine.Store(), engine.Rand());
        before.InitSettingPlayerDataManager();
        before.AddNSubGold(4321 - before.m_PlayerInfoData.Gold, true);
        before.m_PlayerExtendData.m_LastMaxStageIndex = 30;
        before.SavePlayerExtendData(true);
    };
    {
        MainSceneWorld w(7, earlierRun);
        EXPECT_EQ(w.scene.data.player->m_PlayerInfoData.Gold, 4321);
        EXPECT_EQ(w.scene.data.player->m_PlayerExtendData.m_LastMaxStageIndex, 30);
        EXPECT_EQ(w.scene.match.hub->curPgIdx, 30 / 9); // the stage map's page, through the hub
        EXPECT_EQ(w.scene.ui->hooks.playerGold(), 4321);
    }
    // One engine at a time, as in a run: a first start writes every record's defaults.
    MainSceneWorld fresh;
    for (std::string_view key :
         {PlayerDataStore::kBonusKey, PlayerDataStore::kInfoKey, PlayerDataStore::kOwnershipKey,
          PlayerDataStore::kOptionKey, PlayerDataStore::kExtendKey, PlayerDataStore::kMultiKey})
        EXPECT_TRUE(fresh.engine.Store().HasKey(std::string(key))) << key;
}

// --- the same seed plays the same ---

namespace {

struct Trace {
    std::vector<float> ball; // every frame
    std::vector<int> outcomes;
    std::vector<int> results;
    bool operator==(const Trace&) const = default;
};

Trace PlayThreeKicks(std::uint32_t seed) {
    MainSceneWorld w(seed);
    w.StartStageThroughTheFlow(2); // the ball spot is drawn at random
    Trace t;
    const pf::Vector2 swipes[] = {{-120.f, 1200.f}, {260.f, 1000.f}, {40.f, 1400.f}};
    for (const pf::Vector2& s : swipes) {
        w.RunUntil([&] { return !w.scene.match.shoot->IsShoot(); }, 3.f);
        const std::size_t before = w.finishes.size();
        const pf::Vector2 from = w.BallOnScreen();
        w.engine.Module<pf::Input>().QueueSwipe(from, from + s, 10);
        for (int i = 0; i < 400 && w.finishes.size() == before; ++i) {
            w.engine.Frame(kFrame);
            const pf::Vector3 p = w.scene.match.pitch.ball->GetTransform().Position();
            t.ball.insert(t.ball.end(), {p.x, p.y, p.z});
        }
        if (w.finishes.size() > before)
            t.outcomes.insert(t.outcomes.end(),
                              {w.finishes.back().goal, static_cast<int>(w.finishes.back().area)});
    }
    w.Run(2.f);
    const auto& r = w.scene.match.mission->curMissionResult->values;
    t.results.assign(r.begin(), r.end());
    return t;
}

} // namespace

TEST(MainScene, TwoRunsWithTheSameSeedPlayTheSame) {
    const Trace first = PlayThreeKicks(99);
    const Trace second = PlayThreeKicks(99);
    EXPECT_GE(first.outcomes.size(), 4u); // at least two kicks decided
    EXPECT_TRUE(first == second);
}

TEST(MainScene, TheGameReadsTheEngineWallClockForItsDates) {
    // 26 December 2026, 10:00 local time.
    const std::int64_t ticks = TicksFromYmd(2026, 12, 26) + 10LL * 3600 * 10'000'000;
    MainSceneWorld world(7, [ticks](pf::Engine& e) { e.SetWallClock([ticks] { return ticks; }); });
    PlayerDataManager* data = PlayerDataManager::GetI();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->NowTicks(), ticks);
    EXPECT_EQ(data->TodayYmd(), 20261226);
}

TEST(MainScene, TheSystemWallClockIsAfterTheEpochAndBeforeTheFarFuture) {
    const std::int64_t now = pf::SystemLocalNowTicks();
    EXPECT_GT(now, TicksFromYmd(2020, 1, 1));
    EXPECT_LT(now, TicksFromYmd(2200, 1, 1));
}
