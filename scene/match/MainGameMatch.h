// The match objects of the main scene ("MainGame"): the play-state hub, the
// mission holder, the ball controller and the turn driver, the goal judge with
// its posts and aim marker, the ring target, the bonus icon and board, keeper,
// wall, goal paths, cameras, slow motion, stadium, effects and the fade, all
// placed on the match pitch. Every linked field and tunable of each object is
// set here, in one place per object.
//
// Wake order: build the match before the screen-flow controller, so the hub is
// published before the controller wakes (inside a wake batch, creation order is
// wake order).
#pragma once

#include "platform/core/TextAsset.h"
#include "scene/pitch/MatchPitch.h"

#include <array>

namespace pf {
class Engine;
}

class AutoResetAfterShootFinish;
class BallTarget;
class CameraManager;
class CameraProduceMotion;
class CameraShakeManager;
class csCameraFade;
class csMission;
class csStadium;
class csStatic;
class csTargetBonus;
class csTargetShoot;
class csTargetShoot_Bonus;
class csUIControl;
class EffectManager;
class GoalDetermine;
class GoalKeeperDataManager;
class GoalKepperGenelicAI_Com;
class GoalPathDataManager;
class PlayerDataManager;
class PlayingPanel_Com;
class Pole;
class ShootAI;
class SlowMotion;
class SmoothLookAt;
class Wall;

namespace scene {

// Scene tunables of the match that the game's defaults leave open.
struct MatchTunables {
    float ballControlLimit = 6.f; // the ball bends while it is farther than this from the goal line
    float turnDelaySec = 1.5f;    // shot finished to turn decision
};

struct MatchScene {
    pitch::MatchPitch pitch;
    csStatic* hub = nullptr;
    csMission* mission = nullptr;
    ShootAI* shoot = nullptr;
    AutoResetAfterShootFinish* turns = nullptr;
    GoalDetermine* judge = nullptr;
    BallTarget* aim = nullptr;
    std::array<Pole*, 3> poles{}; // left post, right post, crossbar
    csTargetShoot* ring = nullptr;
    csTargetShoot_Bonus* icon = nullptr;
    csTargetBonus* board = nullptr;
    GoalKepperGenelicAI_Com* keeper = nullptr;
    Wall* wall = nullptr;
    GoalPathDataManager* paths = nullptr;
    CameraManager* cameras = nullptr;
    SmoothLookAt* lookAt = nullptr;
    CameraProduceMotion* cutAway = nullptr;
    CameraShakeManager* shake = nullptr;
    SlowMotion* slowMotion = nullptr;
    csStadium* stadium = nullptr;
    EffectManager* effects = nullptr;
    csCameraFade* fade = nullptr;
};

// Builds the pitch and the match objects on it.
MatchScene BuildMainGameMatch(pf::Engine& engine, const pf::TextAsset& missionTable,
                              const MatchTunables& tunables = {});

// What the match reaches in the rest of the scene; each may be missing.
struct MatchServices {
    csUIControl* ui = nullptr;
    PlayingPanel_Com* panel = nullptr;
    PlayerDataManager* playerData = nullptr;
    GoalKeeperDataManager* keepers = nullptr;
};

// Links the match both ways with the screen-flow controller (its play hooks and
// match links), the in-game panel, the player data store and the keeper roster.
void LinkMatchServices(MatchScene& match, const MatchServices& services);

} // namespace scene
