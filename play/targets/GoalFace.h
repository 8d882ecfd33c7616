// How a picture that the goal-face quad draws by texture tiling and offset
// maps onto the goal plane; shared by the ring target and the bonus icon.
//
// The quad spans the goal mouth from the left point to the right point and
// from the ground to the top point. Its texture coordinates run 0..3.02
// across and 0..1 up (kQuadTexCoords), and the picture's centre sits at
// picture coordinate (0.5, 0.5). With tiling t and offset o the centre is
// drawn where uv * t + o = 0.5, so o = (0.5, 0.5) puts it at the left bottom
// and o = (0.5 - 3.02 t, 0.5 - t) at the right top: exactly the two ends the
// hit test interpolates between.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace targets {

// Offset span per unit of tile scale (right top minus left bottom).
inline constexpr pf::Vector2 kSpanPerTile{-3.02f, -1.f};
// Offset that puts the picture centre at the goal's left bottom.
inline constexpr pf::Vector2 kOffsetAtLeftBottom{0.5f, 0.5f};
// Texture coordinates of the quad's right top corner (its left bottom is 0, 0).
inline constexpr pf::Vector2 kQuadTexCoords{3.02f, 1.f};
// Picture coordinate of the target's centre.
inline constexpr pf::Vector2 kPictureCentre{0.5f, 0.5f};

// A usable tile scale: a scale that is 0, negative or not a number would draw
// an endless picture and divide the hit radii by zero, so it falls back to 1
// (logged with `who`).
float SafeTileScale(float tile, const char* who);

// Offset that puts the picture centre at the goal's right top for a tile scale.
pf::Vector2 OffsetAtRightTop(float tile);

// Where an offset puts the picture centre across and up the goal face, as
// clamped fractions between the two end offsets.
pf::Vector2 FaceFraction(const pf::Vector2& offset, const pf::Vector2& resultMin,
                         const pf::Vector2& resultMax);

// The point at fractions `lerp` between XMinMax.x..XMinMax.y across and
// YMinMax.x..YMinMax.y up, on the plane z = XMinMax.z (clamped).
pf::Vector3 PointOnPlane(const pf::Vector2& lerp, const pf::Vector3& XMinMax, const pf::Vector3& YMinMax);

// Picture coordinate drawn at quad texture coordinate `uv` for a tiling and offset.
pf::Vector2 PictureCoordAt(const pf::Vector2& uv, const pf::Vector2& tiling, const pf::Vector2& offset);

} // namespace targets
