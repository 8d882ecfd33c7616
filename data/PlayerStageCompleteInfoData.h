// Stars (0 to 3) per stage, in rows of 100: stage i is row i / 100, column
// i % 100. Stored compressed under "SComplete" with a text copy under
// "Test_SComplete".
#pragma once

#include "data/JsonBaseTemple.h"

#include <array>
#include <vector>

class PlayerStageCompleteInfoData : public JsonBaseTemple {
public:
    static constexpr int m_DivVal = 100;
    // Bounds on what a stored or received record may hold (100,000 stages).
    static constexpr int kMaxRows = 1000;
    static constexpr int kMaxStars = 3;

    using Row = std::array<int, m_DivVal>;
    std::vector<Row> m_StageCompleteInfoDataList;

    pf::JsonNode GetJson() override;
    // Every item of "AllData" must be an array of star counts 0..3 (at most 100
    // taken per row); at most kMaxRows rows.
    ParserResult ParserJson(const pf::JsonNode& node) override;

    int GetStageInfoDataAt(int id) const;
    // Keeps the larger count; true when it changed. Ids outside 0..kMaxRows*100-1
    // and counts outside 0..3 are refused.
    bool SetStageInfoDataAt(int id, int count);
    void ResetAllDatas() { m_StageCompleteInfoDataList.clear(); }
};
