#include "scene/MainGameScene.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "scene/main/MainGameDialogs.h"
#include "scene/main/MainGameHooks.h"
#include "services/startup/RootStartManager.h"
#include "ui/BackKeyEventManager.h"
#include "ui/PanelEventAniManager_Com.h"
#include "ui/SpriteManager.h"
#include "ui/csUIControl.h"

#include <optional>

namespace scene {

pf::TextAsset LoadMissionTable(pf::Engine& engine) {
    const std::filesystem::path path = engine.Module<pf::AudioSystem>().AssetRoot() / kMissionTableAsset;
    if (std::optional<pf::TextAsset> asset = pf::LoadTextAsset(path.string())) return *asset;
    return pf::TextAsset{"MissionTable", ""};
}

MainGameScene BuildMainGame(pf::Engine& engine) {
    pf::Engine::WakeBatch batch(engine);
    MainGameScene s;

    // --- the play-state hub, first to wake, and the match on its pitch ---
    s.match = BuildMainGameMatch(engine, LoadMissionTable(engine));

    // --- root start manager: loads the player data once the hub is published ---
    s.root = &engine.CreateObject("RootStartManager").Add<RootStartManager>();

    // --- screen-flow controller: reads the hub and fills its slot table when it wakes ---
    {
        csUIControl& ui = engine.CreateObject("csUIControl").Add<csUIControl>();
        ui.m_ISAddtiveUI = true;
        ui.m_ISTweenAnimationUI = false; // panels switch at once, without pop tweens
        s.ui = &ui;
    }

    // --- interface root: canvas, title, panels of the slot table, message panel ---
    pf::Canvas& canvas = BuildRootCanvas(engine);
    s.panels = BuildPanels(engine, canvas.Object());
    LinkPanels(*s.ui, s.panels);

    // --- dialog service, over the panels; the request spinner over everything ---
    s.dialogs = &BuildDialogService(engine, canvas.Object().GetTransform());
    s.spinner = &BuildLoadingCircle(engine, canvas.Object());

    // --- back-key manager (kept across scene loads once found) ---
    s.backKey = &engine.CreateObject("BackKeyEventManager").Add<BackKeyEventManager>();

    // --- the shared pop tween of panels and dialogs ---
    s.popTween = &engine.CreateObject("PanelEventAniManager_Com").Add<PanelEventAniManager_Com>();

    // --- sprite lookup: the mission icons' lists come with the in-game panel's pictures ---
    {
        SpriteManager& sprites = engine.CreateObject("SpriteManager").Add<SpriteManager>();
        sprites.NoneSpriteImage = pf::MakeSprite("None", "UI/None", {0.f, 0.f, 64.f, 64.f});
        s.sprites = &sprites;
    }

    // --- data managers, sound, language and adverts ---
    s.data = BuildDataManagers(engine);
    s.sound = BuildSound(engine);
    s.language = &BuildLanguageService(engine);
    s.adverts = &BuildAdvertService(engine);

    // --- links across the scene ---
    LinkMatchServices(s.match, {s.ui, s.panels.playing, s.data.player, s.data.keepers});
    LinkSceneHooks(s);

    // --- features placed by their own builders, one line each ---

    return s;
}

void RegisterScenes(pf::Engine& engine) {
    engine.RegisterSceneBuilder(kMainGameSceneName, [](pf::Engine& e) { BuildMainGame(e); });
}

} // namespace scene
