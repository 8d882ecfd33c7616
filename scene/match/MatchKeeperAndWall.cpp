/*
 * Gives the keeper and the wall men what they need to move and react on an already built pitch.
 * The public function at the end takes the engine from the pitch root and runs the keeper and wall
 * steps, which do not depend on each other. Both steps follow the same pattern: animator and
 * controller, kinematic body, then the links the play components read. Effect objects are created
 * switched off under the part they belong to.
 */
#include "scene/match/MatchKeeperAndWall.h"

#include "platform/core/Engine.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "play/GoalKeeperClips.h"
#include "play/GoalKepperGenelicAI_Com.h"
#include "play/Wall.h"
#include "play/WallActor.h"
#include "play/WallManClips.h"
#include "scene/match/MainGameMatch.h"
#include "scene/pitch/PitchDimensions.h"

#include <string>

namespace scene {
namespace {

// Number of keeper effect objects, named LevelEffect_0 to LevelEffect_4; the object's index is
// also its place in the keeper's effect list.
constexpr int kLevelEffects = 5;

// The effect starts inactive, so whoever plays it has to activate it. The position is local to the
// parent, which lets the effect travel with a diving keeper or a jumping man.
pf::SceneObject& Effect(pf::Engine& engine, const std::string& name, pf::Transform& parent,
                        const pf::Vector3& at) {
    pf::SceneObject& o = engine.CreateObject(name, &parent);
    o.GetTransform().SetLocalPosition(at);
    o.SetActive(false);
    return o;
}

void AddKinematicBody(pf::SceneObject& object) {
    object.Add<pf::RigidBody>().SetKinematic(true);
}

void BuildKeeper(pf::Engine& engine, MatchScene& m) {
    const pitch::Keeper& k = m.pitch.keeper;
    GoalKepperGenelicAI_Com& keeper = *m.keeper;
    pf::SceneObject& root = *k.root;
    GoalKeeperRig rig;
    // The clips address the moving part by path, so the path is read from the body object itself;
    // a renamed body then still matches.
    rig.bodyPath = k.body->Name();
    rig.reachCentreY = pitch::keeper::kReachCentreY;
    pf::Animator& animator = root.Add<pf::Animator>();
    animator.SetController(MakeGoalKeeperController(rig));
    AddKinematicBody(root);
    keeper.m_Animator = &animator;
    keeper.m_BallTarget = m.pitch.aimMarker;
    keeper.ShadowRenderer = k.shadow;
    keeper.GoalKepperTargetTrans = k.shadowTarget;
    // The front box is the legs, which the pitch lists first. With no boxes the keeper's default
    // collider keeps its former value.
    if (!k.bodyColliders.empty()) keeper.DefaultBoxCollier = k.bodyColliders.front();
    keeper.SpColliderMinSize = pitch::keeper::kReachRadius;
    for (int i = 0; i < kLevelEffects; ++i)
        keeper.effect.emplace_back(
            &Effect(engine, "LevelEffect_" + std::to_string(i), k.body->GetTransform(), {0.f, 1.f, 0.f}));
}

// Adds one entry per man to the actor, fire effect and renderer lists in the same pass, so entry i
// in each of these lists belongs to wall man i, provided the lists start empty.
void BuildWall(pf::Engine& engine, MatchScene& m) {
    Wall& wall = *m.wall;
    // One controller is made before the loop and handed to each man's animator.
    pf::AnimatorControllerPtr motions = MakeWallManController();
    wall.m_BallTarget = m.pitch.aimMarker;
    wall.FireWallEffect.emplace_back(&Effect(engine, "FireWall", m.pitch.wall->GetTransform(), {}));
    for (std::size_t i = 0; i < m.pitch.wallMen.size(); ++i) {
        const pitch::WallMan& man = m.pitch.wallMen[i];
        pf::SceneObject& o = *man.root;
        o.Add<pf::Animator>().SetController(motions);
        AddKinematicBody(o);
        wall.WallActorList.emplace_back(&o.Add<WallActor>());
        wall.FireWallEffects.emplace_back(
            &Effect(engine, "FireMan_" + std::to_string(i), o.GetTransform(), {0.f, 1.f, 0.f}));
        wall._renderers.emplace_back(man.bodyRenderer);
        // The kit is the body's third material, shared by every man; shorts in it
        // carry the kit as their first material, which the kit routing sets.
        // They sit on the body, so they jump with it.
        if (pf::MeshRenderer* body = man.bodyRenderer.Get(); body && body->SharedMaterials().size() > 2) {
            // The size check above protects index 2. A man without a third material gets no
            // shorts, so the cloth list can be shorter than the other lists and its index need not
            // be the man's index.
            pf::SceneObject& shorts = engine.CreateObject("Shorts", &body->GetTransform());
            shorts.GetTransform().SetLocalPosition({0.f, -0.2f, 0.f});
            shorts.GetTransform().SetLocalScale({1.04f, 0.4f, 1.07f});
            auto& mesh = shorts.Add<pf::MeshRenderer>();
            mesh.SetPrimitive(pf::PrimitiveMesh::Cube);
            mesh.SetSharedMaterial(body->SharedMaterials()[2]);
            wall._rdCloth.emplace_back(&mesh);
        }
    }
}

} // namespace

// Keeper and wall are optional and are skipped when not set, but the pitch root must exist because
// the engine comes from it.
void BuildMatchKeeperAndWall(MatchScene& match) {
    pf::Engine& engine = match.pitch.root->GetEngine();
    if (match.keeper) BuildKeeper(engine, match);
    if (match.wall) BuildWall(engine, match);
}

} // namespace scene
