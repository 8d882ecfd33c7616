/*
 * Creates the main scene's service objects, each manager as a component on an object of its own,
 * and returns pointers for the scene to link. The data managers and the sound parts come back
 * grouped in structs, the language and advert services as references. Inside the caller's wake
 * batch, creation order is also wake order.
 */
#include "scene/main/MainGameServices.h"

#include "data/BallDataManager.h"
#include "data/GoalKeeperDataManager.h"
#include "data/MemberDataManager.h"
#include "data/PellimorGooglaBillingManager.h"
#include "data/PlayerDataManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "services/adverts/PellimorAdMobManager.h"
#include "services/language/PellimorLanguageManager.h"
#include "services/sound/AudioCenter.h"
#include "services/sound/NewSoundManager.h"
#include "services/sound/SoundTable.h"

namespace scene {

MainGameData BuildDataManagers(pf::Engine& engine) {
    MainGameData d;
    // Made first, so the player data manager wakes ahead of the other data managers.
    d.player = &engine.CreateObject("PlayerDataManager").Add<PlayerDataManager>();
    d.balls = &engine.CreateObject("BallDataManager").Add<BallDataManager>();
    d.members = &engine.CreateObject("MemberDataManager").Add<MemberDataManager>();
    d.keepers = &engine.CreateObject("GoalKeeperDataManager").Add<GoalKeeperDataManager>();
    // Its download link (the makers' developer page) is a store setting that
    // the free-gold screen brings; the offers are built when that screen asks.
    d.freeGold = &engine.CreateObject("PellimorGooglaBillingManager").Add<PellimorGooglaBillingManager>();
    return d;
}

MainGameSound BuildSound(pf::Engine& engine) {
    MainGameSound s;
    {
        pf::SceneObject& o = engine.CreateObject("AudioCenter");
        AudioCenter& bridge = o.Add<AudioCenter>();
        // Set while the batch still delays waking, so the bridge has its clip list by the time it
        // wakes.
        bridge.BeepAudioClipArr = DefaultSoundPreloadList();
        s.bridge = &bridge;
    }
    {
        pf::SceneObject& o = engine.CreateObject("NewSoundManager");
        NewSoundManager& sound = o.Add<NewSoundManager>();
        // The music source is a child of the sound manager's object, so it belongs to that
        // object's hierarchy.
        pf::AudioSource& music = engine.CreateObject("BGMSource", &o.GetTransform()).Add<pf::AudioSource>();
        music.SetLoop(true);
        // A blend of 0 makes the music fully 2D: its volume does not depend on where the listener
        // stands.
        music.SetSpatialBlend(0.f);
        sound.MemAudioSource = &music;
        s.service = &sound;
        s.music = &music;
    }
    return s;
}

PellimorLanguageManager& BuildLanguageService(pf::Engine& engine) {
    return engine.CreateObject("PellimorLanguageManager").Add<PellimorLanguageManager>();
}

PellimorAdMobManager& BuildAdvertService(pf::Engine& engine) {
    return engine.CreateObject("PellimorAdMobManager").Add<PellimorAdMobManager>();
}

} // namespace scene
