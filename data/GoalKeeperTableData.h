// One row of the goalkeeper roster.
#pragma once

#include <string>

struct GoalKeeperTableData {
    int GoalKipperID = -1;
    std::string Name;
    int InitLV = 0; // the level the row belongs to
    std::string ThumImgStr;
    std::string ModelURL;
    float LVWeightVal = 0.1f;
    std::string PathTex; // resource path of the keeper texture
};
