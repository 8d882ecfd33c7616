// What the player data store reaches outside its records: other managers of
// the scene and the platform. The scene builder fills these; any may be empty,
// and an empty one is skipped.
#pragma once

#include "data/E_ContryType.h"

#include <cstdint>
#include <functional>
#include <string>

struct PlayerDataHooks {
    // Local date-time now, in ticks of 100 ns since 1 January of year 1.
    std::function<std::int64_t()> localNowTicks;

    // Play-state hub (csStatic.instance): the stage map's current page `curPgIdx`.
    std::function<void(int page)> setStageMapPage;
    // Rows of the mission table (`NumRows`); unset means the 1,000 stages of the game.
    std::function<int()> missionRowCount;
    // The current mission's `ID` (for the wall of the stage).
    std::function<int()> currentMissionId;
    // The in-game panel's multiplayer flag.
    std::function<bool()> isMultiplayer;

    // Language service: SetChangeLanguage(language, direct false); the device's default language.
    std::function<void(E_ContryType language)> setChangeLanguage;
    std::function<E_ContryType()> deviceLanguage;
    // Sound service (when it exists): its music and effect switches.
    std::function<void(bool music, bool effects)> applySoundSwitches;
    // Game services: achievements and leaderboard for a new highest stage.
    std::function<void(int maxStageIndex)> reportMaxStage;
    // Top bar and option screen: show the current values again.
    std::function<void()> refreshTopBar;
    std::function<void()> refreshOptionScreen;

    // Play-state hub: the ball's three material textures and the wall's skin, kit and
    // shoe textures, each given as a resource path to load.
    std::function<void(const std::string& a, const std::string& b, const std::string& c)> setBallTextures;
    std::function<void(const std::string& skin, const std::string& uniform, const std::string& shoes)>
        setWallTextures;
    // Goalkeeper and wall colliders on or off.
    std::function<void(bool on)> setKeeperColliders;
    std::function<void(bool on)> setWallColliders;
    // The ball: reset its local rotation, tween its scale over `seconds`, set its scale at once.
    std::function<void()> resetBallRotation;
    std::function<void(float scale, float seconds)> tweenBallScale;
    std::function<void(float scale)> setBallScale;
    // In-game panel: clear the fire-shot, double-score and big-ball flags.
    std::function<void()> clearSkillFlags;
};
