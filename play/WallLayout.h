// Where the defensive wall stands in a turn: the men's number, which men of the
// pool are taken, and their spots on the line from the ball to the near post,
// 11 m in front of the ball, half a metre apart, staggered towards the ball
// when the kick comes from the side, with random gaps when the stage asks for
// them. Free functions over the engine's random source, in the order the wall
// draws its numbers, so the wall component only moves its men.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace pf {
class Random;
}

inline constexpr float kWallDistanceFromBall = 11.f;
inline constexpr float kWallManSpacing = 0.5f;
// Ball depth, relative to the wall, from which the men react to a kick.
inline constexpr float kWallReactionDepth = 12.f;

// The wall's angle in degrees: 0 for a ball straight in front of the goal,
// positive for a ball left of centre (x < 0), negative right of it.
float WallAngle(const pf::Vector3& ball);
// The wall turned to look from the ball towards the goal centre.
pf::Quaternion WallRotation(const pf::Vector3& ball);
// The near post is the left one for a positive angle.
bool WallUsesLeftPost(float angle);

// The number of men a row asks for, limited to the pool: a number outside
// 0..poolSize is logged and brought into that range.
int ClampWallCount(int requested, int poolSize);
// The pool index of each man in turn, drawn from 0 .. min(count, men left) - 1
// of a pool that shrinks by the man taken. `count` must not exceed the pool.
std::vector<int> DrawWallMen(int count, int poolSize, pf::Random& random);
// The spots of `count` men, in order, for a ball at `ball` and the near post at
// `nearPost` (see the header comment); with `randomWidth` every man draws a gap
// after him with probability one half.
std::vector<pf::Vector3> WallSpots(const pf::Vector3& ball, const pf::Vector3& nearPost, int count,
                                   bool randomWidth, pf::Random& random);
