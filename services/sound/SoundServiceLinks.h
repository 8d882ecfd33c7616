// Where the sound managers meet the player data store, the screen-flow
// controller and the kick controller,
// kept apart so the service itself depends on neither.
#pragma once

#include <optional>

class NewSoundManager;
class SoundManager;

struct SoundOptionSwitches {
    bool music = true;
    bool effects = true;
};

// The option record's music and effects flags; nullopt when there is no player data store.
std::optional<SoundOptionSwitches> ReadSoundOptionSwitches();

// Whether the in-game panel of the screen-flow controller is shown.
bool IsInGamePanelShown();

// Joins the ball-collision notification with the service's collision sound,
// once however often it is called.
void JoinBallCollisionSound(NewSoundManager& manager);
void JoinBallCollisionSound(SoundManager& manager);
