// Where the sound service meets the player data store and the kick controller,
// kept apart so the service itself depends on neither.
#pragma once

#include <optional>

class NewSoundManager;

struct SoundOptionSwitches {
    bool music = true;
    bool effects = true;
};

// The option record's music and effects flags; nullopt when there is no player data store.
std::optional<SoundOptionSwitches> ReadSoundOptionSwitches();

// Joins the ball-collision notification with the service's collision sound,
// once however often it is called.
void JoinBallCollisionSound(NewSoundManager& manager);
