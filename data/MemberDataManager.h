// The team-member catalogue: five fixed rows (two carry `Brastow`, so row 2 is
// reached only by index). A scene singleton with a static catalogue.
#pragma once

#include "data/MemberTableData.h"
#include "foundation/Singleton_Mono.h"

#include <vector>

class MemberDataManager : public Singleton_Mono<MemberDataManager> {
public:
    static const std::vector<MemberTableData>& MemberTableDataList();

    // The first row of that kind; none: logged, row 0.
    static const MemberTableData& GetMemberTableData(E_MemberItemType kind);
    // Row i; an index outside the list is logged and gives row 0.
    static const MemberTableData& GetMemberTableDataIndex(int index);

    void InitSettingActorDataManager() {}
};
