// The main scene "MainGame", built in code. Everything is made inside one wake
// batch, so every link and tunable is set before anything wakes; wakes then
// run in creation order: the play-state hub first (with the match on its
// pitch), the root start manager (which loads the player data), the
// screen-flow controller, then the interface, the data managers, the sound
// service and its bridge, the language service and the advert service.
#pragma once

#include "scene/main/MainGamePanels.h"
#include "scene/main/MainGameServices.h"
#include "scene/match/MainGameMatch.h"

namespace pf {
class Engine;
}

class BackKeyEventManager;
class csUIControl;
class LoadingCircle;
class ModalTopCanvas;
class PanelEventAniManager_Com;
class PellimorAdMobManager;
class PellimorLanguageManager;
class RootStartManager;
class SpriteManager;

namespace scene {

inline constexpr const char* kMainGameSceneName = "MainGame";
inline constexpr const char* kMissionTableAsset = "mission/MissionTable.csv";

struct MainGameScene {
    MatchScene match;
    RootStartManager* root = nullptr;
    csUIControl* ui = nullptr;
    MainGamePanels panels;
    ModalTopCanvas* dialogs = nullptr;
    LoadingCircle* spinner = nullptr;
    BackKeyEventManager* backKey = nullptr;
    PanelEventAniManager_Com* popTween = nullptr;
    SpriteManager* sprites = nullptr;
    MainGameData data;
    MainGameSound sound;
    PellimorLanguageManager* language = nullptr;
    PellimorAdMobManager* adverts = nullptr;
};

// The mission table under the engine's asset root (where the audio system
// looks for sounds); a missing file logs and gives an empty table.
pf::TextAsset LoadMissionTable(pf::Engine& engine);

MainGameScene BuildMainGame(pf::Engine& engine);

// Registers every scene the game loads by name ("MainGame").
void RegisterScenes(pf::Engine& engine);

} // namespace scene
