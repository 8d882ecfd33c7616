// The advert service (a scene singleton): interstitials, rewarded videos with
// the caller's reward step, banners and the native-advert slot.
//
// Incomplete: the advert network and every advert kind come with the advert
// feature; until then no rewarded video is ever loaded.
#pragma once

#include "foundation/Singleton_Mono.h"

#include <functional>

class PellimorAdMobManager : public Singleton_Mono<PellimorAdMobManager> {
public:
    // The caller's reward step, run once after a reward.
    std::function<void()> RewardCloseCallBack;

    bool IsLoadedRewardAD() const { return false; }
    void ShowRewardAD(std::function<void()> reward) { RewardCloseCallBack = std::move(reward); }
};
