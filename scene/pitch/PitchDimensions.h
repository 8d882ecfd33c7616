// The numbers of the match area, in metres, grouped by object. The world
// origin is the centre of the goal line; the goal lies towards +z and the ball
// spots at negative z; y is up and the grass is at y = 0.
#pragma once

#include "platform/math/Vector3.h"

namespace pitch {

// Physical bodies.
namespace ball {
inline constexpr float kRadius = 0.11f;      // a size 5 ball
inline constexpr float kMass = 0.43f;        // kg
inline constexpr float kScale = 0.04302292f; // the ball object's normal scale; skills change it
// Collider radius in the ball's own (scaled) space.
inline constexpr float kLocalRadius = kRadius / kScale;
inline constexpr float kSpotHeight = 0.16f; // where a turn places it
inline constexpr pf::Vector3 kStartSpot{0.f, kSpotHeight, -22.f};
inline constexpr float kDrag = 0.05f;
inline constexpr float kAngularDrag = 0.2f;
inline constexpr float kFriction = 0.5f;
inline constexpr float kBounciness = 0.6f;
inline constexpr float kShadowHeight = 0.015f;
inline constexpr float kShadowSize = 0.3f;
inline constexpr float kTrailWidth = 0.15f;
} // namespace ball

namespace ground {
// The grass box: its top face is y = 0 and it runs well past the fences, so
// every touch ray over the swipe area hits it.
inline constexpr float kHalfWidth = 40.f; // x
inline constexpr float kNearZ = -60.f;
inline constexpr float kFarZ = 15.f;
inline constexpr float kThickness = 1.f;
inline constexpr float kFriction = 0.6f;
inline constexpr float kBounciness = 0.3f;
} // namespace ground

namespace goal {
inline constexpr float kWidth = 7.32f;  // between the posts' inner faces
inline constexpr float kHeight = 2.44f; // ground to the crossbar's underside
inline constexpr float kPostRadius = 0.06f;
inline constexpr float kPostX = kWidth * 0.5f + kPostRadius; // axis of each post, +/-
inline constexpr float kCrossbarY = kHeight + kPostRadius;   // axis of the crossbar
inline constexpr float kPostFriction = 0.3f;
inline constexpr float kPostBounciness = 0.7f;
} // namespace goal

namespace net {
inline constexpr float kDepth = 2.f; // goal line to the back net
inline constexpr float kThickness = 0.04f;
inline constexpr float kFriction = 1.f;
inline constexpr float kBounciness = 0.f;
} // namespace net

// The goal box the goal judge reads: the ball's centre must lie between these.
namespace goal_box {
inline constexpr float kLeftX = -goal::kWidth * 0.5f;
inline constexpr float kRightX = goal::kWidth * 0.5f;
inline constexpr float kTopY = goal::kHeight;
// The ball is wholly over the line once its centre passes the back of the
// posts by its radius.
inline constexpr float kLineZ = goal::kPostRadius + ball::kRadius;
inline constexpr float kBackZ = net::kDepth;
} // namespace goal_box

// The five goal areas on the goal face: the outer sixth of the width on each
// side, the top third of the height, and their corners.
namespace areas {
inline constexpr float kSideWidth = goal::kWidth / 6.f;
inline constexpr float kInnerX = goal::kWidth * 0.5f - kSideWidth; // where a side area starts
inline constexpr float kTopFrom = goal::kHeight * (2.f / 3.f);     // where the top row starts
inline constexpr float kNearZ = 0.f;
inline constexpr float kFarZ = net::kDepth + 0.2f;
inline constexpr float kHighlightZ = 0.02f; // highlight quads, just behind the line
} // namespace areas

namespace fence {
inline constexpr float kSideX = 26.f;  // +/-
inline constexpr float kBackZ = 8.f;   // behind the goal
inline constexpr float kNearZ = -55.f; // where the side fences start
inline constexpr float kHeight = 1.f;
inline constexpr float kThickness = 0.3f;
inline constexpr float kFriction = 0.5f;
inline constexpr float kBounciness = 0.3f;
} // namespace fence

namespace wall {
// The pool covers the largest wall a mission row asks for.
inline constexpr int kPoolSize = 5;
inline constexpr pf::Vector3 kBodySize{0.5f, 1.55f, 0.3f};
inline constexpr float kBodyCentreY = 0.775f;
inline constexpr float kHeadSize = 0.25f;
inline constexpr float kHeadCentreY = 1.675f;
inline constexpr float kPoolSpacing = 0.6f; // where the unused men wait, off to the side
inline constexpr pf::Vector3 kPoolAt{-20.f, 0.f, -40.f};
} // namespace wall

namespace keeper {
inline constexpr pf::Vector3 kStance{0.f, 0.f, -0.5f}; // local to the goal
inline constexpr pf::Vector3 kLegsSize{0.5f, 0.8f, 0.3f};
inline constexpr float kLegsCentreY = 0.4f;
inline constexpr pf::Vector3 kTorsoSize{0.6f, 0.75f, 0.3f};
inline constexpr float kTorsoCentreY = 1.2f;
inline constexpr float kHeadSize = 0.25f;
inline constexpr float kHeadCentreY = 1.72f;
inline constexpr float kReachRadius = 0.48f; // grows with the keeper's level
inline constexpr float kReachCentreY = 1.f;
inline constexpr float kShadowSize = 0.9f;
inline constexpr float kFriction = 0.5f;
inline constexpr float kBounciness = 0.2f;
} // namespace keeper

namespace camera {
inline constexpr float kFieldOfView = 40.f; // portrait; the camera manager switches it
inline constexpr float kNear = 0.3f;
inline constexpr float kFar = 500.f;
inline constexpr pf::Vector3 kStart{0.f, 1.7f, -27.f}; // 5 m behind the start spot
inline constexpr float kTiltDown = 6.f;
inline constexpr float kInterfaceSize = 5.f;
inline constexpr pf::Vector3 kInterfaceAt{0.f, 0.f, -10.f};
} // namespace camera

} // namespace pitch
