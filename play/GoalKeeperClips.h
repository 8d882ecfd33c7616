// The keeper's motions, authored in code: the turn stance "stand", the 27
// dives and blocks named by their triggers (see GoalKeeperBands.h), the three
// fire-shot reactions "N_1".."N_3", the two centre stumbles and the punches of
// the older keeper. Each motion moves the keeper's body object, which carries
// the body and reach colliders, so a dive moves them with it.
//
// Poses are given in the keeper's own frame (x to its right, y up, z towards
// the ball) by where the reach sphere's centre goes and where the body's up
// axis points. A dive reaches its pose at its reach time (at animator speed 1),
// holds it briefly and then falls to the grass; the blocks return to the stance.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/AnimatorController.h"

#include <string>
#include <string_view>
#include <vector>

// How the scene built the keeper: the child the motions move, and the height
// of the reach sphere's centre above that child's origin.
struct GoalKeeperRig {
    std::string bodyPath = "Body";
    float reachCentreY = 1.f;
};

struct GoalKeeperPose {
    pf::Vector3 reach; // the reach sphere's centre
    pf::Vector3 up;    // the body's up axis (unit length)
};

struct GoalKeeperMotion {
    std::string_view name; // state and trigger name
    GoalKeeperPose pose;   // where the motion reaches
    float reachTime = 0;   // seconds at speed 1
};

// Every motion but "stand", in a fixed order.
const std::vector<GoalKeeperMotion>& GoalKeeperMotions();
const GoalKeeperMotion* FindGoalKeeperMotion(std::string_view name);

// The body object's local position and rotation that put the reach sphere and
// the up axis where the pose says.
pf::Vector3 GoalKeeperBodyPosition(const GoalKeeperPose& pose, const GoalKeeperRig& rig = {});

// States named as the motions, each entered by the trigger of its name from any
// state; "stand" (looping) is the default.
pf::AnimatorControllerPtr MakeGoalKeeperController(const GoalKeeperRig& rig = {});
