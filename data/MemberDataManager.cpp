/*
 * Builds the member catalogue once, on first use, and looks rows up by kind or by index. Both
 * lookups return references into that one static list, so they stay valid between calls. A miss
 * also yields a real row, so callers have no null to test, but the result alone does not tell a
 * miss from row 0.
 */
#include "data/MemberDataManager.h"

#include "foundation/Debug.h"

#include <string>

namespace {

// One suffix names all the textures of a row: "2" gives pc_kicke_skin2, pc_kicke_cloth2 and
// pc_kicke_shoes2. The thumbnail reuses the cloth name without the folder.
MemberTableData Row(int id, E_MemberItemType kind, int gold, const std::string& suffix, float depth) {
    MemberTableData row;
    row.MemberID = id;
    row.MemberItemID = kind;
    row.BuyGold = gold;
    row.SkinTex = "player/pc_kicke_skin" + suffix;
    row.UniFormTex = "player/pc_kicke_cloth" + suffix;
    row.ShoesTex = "player/pc_kicke_shoes" + suffix;
    row.MemberThumImgURL = "pc_kicke_cloth" + suffix;
    row.BallControlLastZDepth = depth;
    return row;
}

std::vector<MemberTableData> BuildMembers() {
    using M = E_MemberItemType;
    return {Row(0, M::Brastow, 10, "", 0.0f), Row(1, M::Calvandi, 20, "1", 0.1f),
            Row(2, M::Brastow, 1500, "2", 0.3f), Row(3, M::Dellmark, 3000, "3", 0.4f),
            Row(4, M::Estravo, 7000, "4", 0.5f)};
}

} // namespace

const std::vector<MemberTableData>& MemberDataManager::MemberTableDataList() {
    static const std::vector<MemberTableData> list = BuildMembers();
    return list;
}

const MemberTableData& MemberDataManager::GetMemberTableData(E_MemberItemType kind) {
    for (const MemberTableData& row : MemberTableDataList())
        if (row.MemberItemID == kind) return row;
    Debug::LogErrorFormat("GetMember Table Null  : {0}", kind);
    return MemberTableDataList().front();
}

const MemberTableData& MemberDataManager::GetMemberTableDataIndex(int index) {
    const auto& list = MemberTableDataList();
    // The sign is tested first, as the cast would turn a negative index into a huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        Debug::LogErrorFormat("GetMember Table Index Over : {0}", index);
        return list.front();
    }
    return list[static_cast<std::size_t>(index)];
}
