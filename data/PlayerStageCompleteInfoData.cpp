/*
 * Converts the star table to and from JSON, and reads or raises the stars of single stages. An id
 * splits into row and column by m_DivVal, so id 257 is row 2, column 57. Rows are added on demand
 * and start at 0, so a stage beyond the stored rows reads like one without stars. Loading builds a
 * separate table that replaces the current one only on success.
 */
#include "data/PlayerStageCompleteInfoData.h"

#include "data/RecordFieldReader.h"
#include "foundation/CoreFN.h"
#include "foundation/Debug.h"
#include "platform/log/EngineLog.h"

pf::JsonNode PlayerStageCompleteInfoData::GetJson() {
    pf::JsonNode o = pf::JsonNode::MakeObject();
    pf::JsonNode& all = o.Set("AllData", pf::JsonNode::MakeArray());
    for (const Row& row : m_StageCompleteInfoDataList)
        all.Append(CoreFN::GetJsonIntArr(row));
    return o;
}

ParserResult PlayerStageCompleteInfoData::ParserJson(const pf::JsonNode& node) {
    RecordFieldReader r(node, "SComplete");
    std::vector<Row> rows;
    if (const pf::JsonNode* all = r.Array("AllData")) {
        // Failing here makes the r.Ok() condition of the loop below false, so no row of an
        // oversized record is parsed.
        if (all->Count() > static_cast<std::size_t>(kMaxRows))
            r.Fail("more than " + std::to_string(kMaxRows) + " rows");
        for (std::size_t i = 0; i < all->Count() && r.Ok(); ++i) {
            const pf::JsonNode& item = all->At(i);
            if (!item.IsArray()) {
                r.Fail("row " + std::to_string(i) + " is not an array");
                break;
            }
            Row& row = rows.emplace_back();
            // Short rows are valid: one with 40 items leaves columns 40 to 99 at 0.
            row.fill(0);
            if (item.Count() > static_cast<std::size_t>(m_DivVal))
                Debug::LogErrorFormat("ParserJsonIntArr OverCount : {0}, {1}", item.Count(), m_DivVal);
            // Items past column 99 are dropped unchecked, which keeps row[c] inside the fixed-size
            // array.
            std::size_t n = std::min(item.Count(), static_cast<std::size_t>(m_DivVal));
            for (std::size_t c = 0; c < n && r.Ok(); ++c) {
                int stars = r.IntItem(item.At(c), "AllData");
                if (r.Ok() && (stars < 0 || stars > kMaxStars)) r.Fail("star count " + std::to_string(stars));
                row[c] = stars;
            }
        }
    }
    if (!r.Ok()) return {r.Error()};
    m_StageCompleteInfoDataList = std::move(rows);
    return {};
}

int PlayerStageCompleteInfoData::GetStageInfoDataAt(int id) const {
    // This has to precede the division: -5 / 100 is 0, so the row test could pass while column -5
    // became a huge index.
    if (id < 0) return 0;
    std::size_t row = static_cast<std::size_t>(id / m_DivVal);
    if (row >= m_StageCompleteInfoDataList.size()) return 0;
    return m_StageCompleteInfoDataList[row][static_cast<std::size_t>(id % m_DivVal)];
}

bool PlayerStageCompleteInfoData::SetStageInfoDataAt(int id, int count) {
    if (id < 0 || id >= kMaxRows * m_DivVal || count < 0 || count > kMaxStars) {
        pf::EngineLog::Warning("SComplete: refused stars " + std::to_string(count) + " for stage " +
                               std::to_string(id));
        return false;
    }
    std::size_t row = static_cast<std::size_t>(id / m_DivVal);
    // Rows in between are created too: storing id 257 in an empty table adds rows 0, 1 and 2.
    while (m_StageCompleteInfoDataList.size() <= row)
        m_StageCompleteInfoDataList.emplace_back().fill(0);
    int& stored = m_StageCompleteInfoDataList[row][static_cast<std::size_t>(id % m_DivVal)];
    // An equal count is no change, so a count of 0 may add rows and still give false.
    if (stored >= count) return false;
    stored = count;
    return true;
}
