// A wall man's motions, authored in code and shared by every man: "Standing"
// (looping) and the eight reactions to a kick named by E_WallDefanceAniType,
// each entered by the trigger of its name from any state and ending back in
// "Standing". Two jumps lift the whole man, with his colliders, off the grass;
// the blocks hop, duck, step aside or lean. Tracks move the man's body, head
// and shoes objects; the man's own object stays where the wall put him.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/AnimatorController.h"

#include <string>

// How the scene built a man: his parts and their resting local positions.
struct WallManRig {
    std::string bodyPath = "Body";
    std::string headPath = "Head";
    std::string shoesPath = "Shoes";
    pf::Vector3 body{0.f, 0.775f, 0.f};
    pf::Vector3 head{0.f, 1.675f, 0.f};
    pf::Vector3 shoes{0.f, 0.05f, 0.05f};
};

// Height of the man's lift at the top of each jump.
inline constexpr float kWallJump01Height = 0.45f;
inline constexpr float kWallJump02Height = 0.6f;

pf::AnimatorControllerPtr MakeWallManController(const WallManRig& rig = {});
