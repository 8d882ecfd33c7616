// One row of the team-member catalogue (the wall players and the thumbnail).
#pragma once

#include "data/E_MemberItemType.h"

#include <string>

struct MemberTableData {
    int MemberID = -1;
    E_MemberItemType MemberItemID = E_MemberItemType::Max;
    std::string MemberName;
    std::string MemberSkinURL;
    std::string MemberThumImgURL;
    std::string Descript;
    int BuyGold = 0;
    int BuyLimiteEXP = 0;
    int AddShootCount = 0;
    int AddTimeSec = 0;
    int MultiGold = 0;
    std::string SkinTex; // resource paths of the wall players' textures
    std::string UniFormTex;
    std::string ShoesTex;
    float BallControlLastZDepth = 0.0f;
};
