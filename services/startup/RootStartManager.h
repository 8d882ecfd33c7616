// The main scene's root manager: when it wakes it has the player data store
// load every saved record (writing defaults for missing keys). It must wake
// after the play-state hub is published and before anything reads player data.
//
// Incomplete: vertical sync off and 45 frames a second are held by the app's
// frame loop; the platform has no frame-rate or sync setting to set here yet.
#pragma once

#include "foundation/Singleton_Mono.h"

class RootStartManager : public Singleton_Mono<RootStartManager> {
public:
    void OnWake() override;
};
