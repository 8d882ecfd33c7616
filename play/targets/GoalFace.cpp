/*
 * Converts between texture offsets, fractions of the goal face and points on the goal plane. An
 * offset goes through FaceFraction to a fraction pair, which PointOnPlane turns into a position.
 */
#include "play/targets/GoalFace.h"

#include "platform/log/EngineLog.h"
#include "platform/math/MathUtil.h"

#include <cmath>
#include <string>

namespace targets {

float SafeTileScale(float tile, const char* who) {
    // The finite test also stops infinity, which would pass the comparison with 0.
    if (std::isfinite(tile) && tile > 0.f) return tile;
    pf::EngineLog::Warning(std::string(who) + ": tile scale " + std::to_string(tile) +
                           " is not usable, using 1");
    return 1.f;
}

pf::Vector2 OffsetAtRightTop(float tile) {
    // Tile 2 gives (-5.54, -1.5).
    return kSpanPerTile * tile + kOffsetAtLeftBottom;
}

pf::Vector2 FaceFraction(const pf::Vector2& offset, const pf::Vector2& resultMin,
                         const pf::Vector2& resultMax) {
    // The offsets fall as the picture moves right and up: at tile 1, x runs from 0.5 to -2.52, and
    // -1.01 is fraction 0.5.
    return {pf::InverseLerp(resultMin.x, resultMax.x, offset.x),
            pf::InverseLerp(resultMin.y, resultMax.y, offset.y)};
}

pf::Vector3 PointOnPlane(const pf::Vector2& lerp, const pf::Vector3& XMinMax, const pf::Vector3& YMinMax) {
    return {pf::Lerp(XMinMax.x, XMinMax.y, lerp.x), pf::Lerp(YMinMax.x, YMinMax.y, lerp.y), XMinMax.z};
}

pf::Vector2 PictureCoordAt(const pf::Vector2& uv, const pf::Vector2& tiling, const pf::Vector2& offset) {
    return {uv.x * tiling.x + offset.x, uv.y * tiling.y + offset.y};
}

} // namespace targets
