#include "services/sound/SoundServiceLinks.h"

#include "services/sound/NewSoundManager.h"
#include "services/sound/SoundManager.h"

// The player data store, the screen-flow controller and the kick controller are
// not part of the build yet: without them the managers keep their own switches,
// take the in-game panel as hidden and hear no collisions.
std::optional<SoundOptionSwitches> ReadSoundOptionSwitches() {
    return std::nullopt;
}

void JoinBallCollisionSound(NewSoundManager&) {}

bool IsInGamePanelShown() {
    return false;
}

void JoinBallCollisionSound(SoundManager&) {}
