// The keeper's and the wall men's motions, bodies and effects on the match
// pitch: each gets an animator with its authored motions, a kinematic body so
// its colliders carry the animation's motion into what they touch, and the
// links its component reads (the wall men their WallActor components).
#pragma once

namespace scene {

struct MatchScene;

// After the keeper and wall components are on the pitch (BuildMainGameMatch).
void BuildMatchKeeperAndWall(MatchScene& match);

} // namespace scene
