// The static match area of the main scene: the pitch, the goal with its
// posts, nets, goal-box markers, goal areas and highlights, the fences, the
// ball with its parent, shadow, trail and aim marker, the wall-man pool, the
// keeper's body and the two cameras. BuildMatchPitch creates these objects and
// colliders; the scene builder then puts the game's components on them
// through the links below (the posts' Pole components, the ball controller,
// the goal judge, keeper, wall and cameras). Numbers live in PitchDimensions.h.
#pragma once

#include "platform/core/Handle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"

#include <array>
#include <vector>

namespace pf {
class Engine;
class SceneObject;
class Transform;
} // namespace pf

namespace pitch {

// The five goal areas, in the order top, left, right, top-left, top-right.
enum class GoalArea { Top, Left, Right, CornerLeft, CornerRight, Count };
inline constexpr int kAreaCount = static_cast<int>(GoalArea::Count);

struct GoalBoxMarkers {
    pf::Handle<pf::Transform> left, right, up, down, back; // left/right post x, crossbar y, line z, net z
};

struct WallMan {
    pf::Handle<pf::SceneObject> root;
    pf::Handle<pf::BoxCollider> body, head;
    pf::Handle<pf::MeshRenderer> bodyRenderer; // materials: number, number, kit
    pf::Handle<pf::MeshRenderer> headRenderer; // skin
    pf::Handle<pf::MeshRenderer> shoesRenderer;
};

struct Keeper {
    pf::Handle<pf::SceneObject> root;                       // stands at the stance, turned to the ball
    pf::Handle<pf::SceneObject> body;                       // what the dive clips move; carries the colliders
    std::vector<pf::Handle<pf::BoxCollider>> bodyColliders; // legs (the default box), torso, head
    pf::Handle<pf::SphereCollider> reach;
    pf::Handle<pf::MeshRenderer> mesh;
    pf::Handle<pf::MeshRenderer> shadow;
    pf::Handle<pf::Transform> shadowTarget;
};

struct MatchPitch {
    pf::Handle<pf::SceneObject> root;
    pf::Handle<pf::SceneObject> ground;
    pf::Handle<pf::SceneObject> goal; // at the origin
    pf::Handle<pf::SceneObject> poleLeft, poleRight, crossbar;
    std::vector<pf::Handle<pf::SceneObject>> nets;   // tagged "Net"
    std::vector<pf::Handle<pf::SceneObject>> fences; // tagged "Pence"
    GoalBoxMarkers goalBox;
    std::array<pf::Handle<pf::MeshRenderer>, kAreaCount> areaVolumes;    // invisible; bounds define the areas
    std::array<pf::Handle<pf::MeshRenderer>, kAreaCount> areaHighlights; // off until lit
    pf::Handle<pf::Transform> goalPlane; // on the goal line; its up axis is the plane normal
    pf::Handle<pf::Transform> aimMarker; // where the flight line crosses the goal plane
    std::array<pf::Handle<pf::Transform>, 5> bigBallTargets; // side, side, corner, corner, top

    pf::Handle<pf::Transform> ballParent; // at the origin
    pf::Handle<pf::SceneObject> ball;     // tagged "Ball"
    pf::Handle<pf::RigidBody> ballBody;
    pf::Handle<pf::SphereCollider> ballCollider;
    pf::Handle<pf::Transform> ballShadow;
    pf::Handle<pf::TrailRenderer> ballTrail;

    pf::Handle<pf::SceneObject> wall; // turned to face the ball; the men are its children
    std::vector<WallMan> wallMen;
    Keeper keeper;

    pf::Handle<pf::Camera> playCamera; // tagged as the main camera
    pf::Handle<pf::Camera> interfaceCamera;
};

MatchPitch BuildMatchPitch(pf::Engine& engine, pf::Transform* parent = nullptr);

} // namespace pitch
