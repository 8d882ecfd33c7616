/*
 * Lists the texture offsets of a sheet's frames row by row.
 */
#include "presentation/SpriteSheetFrames.h"

#include "platform/log/EngineLog.h"

#include <string>

std::vector<pf::Vector2> BuildFrameOffsets(int iCountX, int iCountY) {
    std::vector<pf::Vector2> table;
    if (iCountX < 1 || iCountY < 1) {
        pf::EngineLog::Warning("sprite sheet of " + std::to_string(iCountX) + " x " +
                               std::to_string(iCountY) + " frames: no frame table");
        return table;
    }
    // Both counts are widened before the product, so it is not computed in int.
    table.reserve(static_cast<std::size_t>(iCountX) * static_cast<std::size_t>(iCountY));
    // Columns run fastest: in a sheet of 4 x 2, entry 1 is (0.25, 0) and entry 5, row 1 and column
    // 1, is (0.25, 0.5).
    for (int r = 0; r < iCountY; ++r)
        for (int c = 0; c < iCountX; ++c)
            table.push_back({static_cast<float>(c) / static_cast<float>(iCountX),
                             static_cast<float>(r) / static_cast<float>(iCountY)});
    return table;
}
