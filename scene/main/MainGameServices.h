// The scene-wide services of the main scene that are not interface: the data
// managers (player data store, ball, team-member and free-gold catalogues,
// keeper roster), the sound service with its music source and the sound-pool
// bridge, the language service and the advert service.
#pragma once

namespace pf {
class AudioSource;
class Engine;
} // namespace pf

class AudioCenter;
class BallDataManager;
class GoalKeeperDataManager;
class MemberDataManager;
class NewSoundManager;
class PellimorAdMobManager;
class PellimorGooglaBillingManager;
class PellimorLanguageManager;
class PlayerDataManager;

namespace scene {

struct MainGameData {
    PlayerDataManager* player = nullptr;
    BallDataManager* balls = nullptr;
    MemberDataManager* members = nullptr;
    GoalKeeperDataManager* keepers = nullptr;
    PellimorGooglaBillingManager* freeGold = nullptr;
};

struct MainGameSound {
    AudioCenter* bridge = nullptr;
    NewSoundManager* service = nullptr;
    pf::AudioSource* music = nullptr;
};

MainGameData BuildDataManagers(pf::Engine& engine);
// The bridge first: it preloads the sound-pool sounds when it wakes.
MainGameSound BuildSound(pf::Engine& engine);
PellimorLanguageManager& BuildLanguageService(pf::Engine& engine);
PellimorAdMobManager& BuildAdvertService(pf::Engine& engine);

} // namespace scene
