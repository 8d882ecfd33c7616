// One row of the ball catalogue.
#pragma once

#include "data/E_BallItemType.h"

#include <string>

struct BallTableData {
    int BallID = -1;
    E_BallItemType BallItemType = E_BallItemType::Max;
    std::string Name;
    int BuyGold = 0;      // price in gold
    int BuyLimiteEXP = 0; // experience needed to buy
    std::string BallSkinURL;
    std::string BallThumURL;
    std::string BallDescript;
    float BallControlFactorVal = 0.0f;  // bend control
    float BallControlLastZDepth = 0.0f; // extra depth of the kick-control limit
    float MultiAddScore = 1.0f;         // score multiplier of a goal
    float MultiGold = 0.0f;
    float MultiEXP = 0.0f;
    float MultiBonus = 0.0f;
    int AddShootCount = 0; // extra shots per stage
    int AddTimeSec = 0;    // extra seconds per stage
    std::string PathTex;   // resource path of the ball texture
    int SkillUseMP = 100;
};
