// The ball catalogue: nine fixed rows, looked up by kind or by list index. A
// scene singleton whose catalogue is static and built on first use.
#pragma once

#include "data/BallTableData.h"
#include "foundation/Singleton_Mono.h"

#include <vector>

class BallDataManager : public Singleton_Mono<BallDataManager> {
public:
    static const std::vector<BallTableData>& BallTableDataList();

    // The first row of that kind; none: logged, row 0.
    static const BallTableData& GetBallTableData(E_BallItemType ball);
    // Row i; an index outside the list is logged and gives row 0.
    static const BallTableData& GetBallTableDataIndex(int index);

    void InitBallDataManager() {}
};
