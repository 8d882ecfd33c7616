/*
 * Fills in the camera, effect and lobby side of a match whose components already exist. The build
 * function sets up the cut-away views, shake target, effects, fade, fog and lobby in turn, writing
 * links straight into the components held by the MatchScene. Effects meant to be spawned
 * repeatedly are registered with the engine as named templates, while the fireworks are fitted
 * onto existing objects. The link function runs separately and later, since it searches the engine
 * for the lobby camera that the build created.
 */
#include "scene/match/MatchPresentation.h"

#include "foundation/csList_Ball_Player.h"
#include "foundation/csList_Cam_Taget.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UiSystem.h"
#include "presentation/CameraProduceMotion.h"
#include "presentation/CameraShakeManager.h"
#include "presentation/EffectManager.h"
#include "presentation/FogController.h"
#include "presentation/SlowMotion.h"
#include "presentation/csCameraEventMovement.h"
#include "presentation/csCameraFade.h"
#include "presentation/eCam.h"
#include "presentation/particleAutoDestroy.h"
#include "scene/match/MainGameMatch.h"
#include "scene/pitch/PitchDimensions.h"
#include "ui/csUIControl.h"

#include <string>
#include <vector>

namespace scene {
namespace {

// The position is local to the parent, so the same numbers land elsewhere under the lobby room
// than under the pitch root.
pf::SceneObject& Place(pf::Engine& engine, const std::string& name, pf::Transform* parent,
                       const pf::Vector3& at) {
    pf::SceneObject& o = engine.CreateObject(name, parent);
    o.GetTransform().SetLocalPosition(at);
    return o;
}

pf::ParticleSystem& Particles(pf::SceneObject& o, const pf::Color& color, int burst, bool looping) {
    pf::ParticleSystem& ps = o.Add<pf::ParticleSystem>();
    pf::ParticleSystem::Settings& s = ps.Config();
    s.looping = looping;
    s.duration = looping ? 1.f : 0.2f;
    s.burstAtStart = burst;
    s.emissionRate = looping ? 12.f : 0.f;
    s.startColor = color;
    s.startLifetime = looping ? 0.8f : 1.2f;
    s.startSpeed = looping ? 0.6f : 4.f;
    s.startSize = 0.15f;
    s.gravityModifier = looping ? 0.f : 0.3f;
    s.coneAngle = looping ? 40.f : 60.f;
    return ps;
}

// A one-shot burst that removes itself once its particles are gone.
pf::Template::Factory Burst(std::string name, pf::Color color, int count) {
    // Name, colour and count are captured by value because the factory is stored as a template and
    // runs long after this call has returned.
    return [name = std::move(name), color, count](pf::Engine& e, pf::Transform* parent) -> pf::SceneObject& {
        pf::SceneObject& o = e.CreateObject(name, parent);
        o.Add<particleAutoDestroy>().ps = &Particles(o, color, count, false);
        return o;
    };
}

// A looping effect with no starting burst. It has no self-removal component, as a loop never runs
// out of particles; whoever spawns it must also end it.
pf::Template::Factory Sparkle(std::string name, pf::Color color) {
    return [name = std::move(name), color](pf::Engine& e, pf::Transform* parent) -> pf::SceneObject& {
        pf::SceneObject& o = e.CreateObject(name, parent);
        Particles(o, color, 0, true);
        return o;
    };
}

void BuildCutAway(pf::Engine& engine, MatchScene& m) {
    CameraProduceMotion& cut = *m.cutAway;
    cut.SlowMotionType = E_SlowMotionType::Sometimes; // every 4th kick
    cut.MainCameraTrans = &m.pitch.playCamera->GetTransform();
    // Preset views round the goal mouth, each looking at the goal centre.
    struct View {
        const char* name;
        pf::Vector3 at;
    };
    const View views[] = {{"ProduceCamLeft", {-7.f, 1.2f, -3.f}},
                          {"ProduceCamRight", {7.f, 1.2f, -3.f}},
                          {"ProduceCamLow", {2.5f, 0.4f, -6.f}}};
    pf::Transform* root = &m.pitch.root->GetTransform();
    for (const View& v : views) {
        // The camera is positioned before it is turned, because the direction to the goal centre
        // depends on where it stands. The new camera then joins the list the cut-away picks from.
        pf::SceneObject& o = Place(engine, v.name, root, v.at);
        o.GetTransform().LookAt({0.f, 1.f, 0.f});
        cut.RandomPosCameraArr.emplace_back(&o.Add<pf::Camera>());
    }
    // Slow motion takes every kick the cut-away takes, for its longer phase.
    m.slowMotion->SlowMotionType = E_SlowMotionType::Always;
}

// Expects the effect list in a fixed order: entries 0 to 4 become the fireworks over the goal, and
// entry 5 supplies the name of the gold burst template. A shorter list is accepted and the steps
// without an entry are skipped.
void BuildEffects(pf::Engine& engine, MatchScene& m) {
    EffectManager& fx = *m.effects;
    const pf::Color fireworks[] = {
        {1.f, 0.3f, 0.2f}, {1.f, 0.85f, 0.2f}, {0.3f, 0.6f, 1.f}, {0.4f, 1.f, 0.4f}, {1.f, 1.f, 1.f}};
    for (std::size_t i = 0; i < 5 && i < fx.EffectObjectList.size(); ++i) {
        pf::SceneObject* o = fx.EffectObjectList[i].Get();
        // An empty entry is skipped without closing the gap, so the others keep the colour and
        // place of their index.
        if (!o) continue;
        // Spreads the five fireworks evenly about the goal centre: index 0 gives x = -3, index 2
        // gives 0 and index 4 gives 3.
        const float x = -3.f + 1.5f * static_cast<float>(i);
        o->GetTransform().SetLocalPosition({x, pitch::goal::kHeight + 0.5f, 1.f});
        Particles(*o, fireworks[i], 40, false);
    }
    pf::Transform* root = &m.pitch.root->GetTransform();
    fx.RootShotEffectTrans = &Place(engine, "ShotEffects", root, {}).GetTransform();
    // Entry 5 gets no particles itself. Its name becomes the template's name, so a lookup by that
    // name yields the self-removing burst.
    if (fx.EffectObjectList.size() > 5)
        if (pf::SceneObject* gold = fx.EffectObjectList[5].Get())
            engine.RegisterTemplate(gold->Name(), Burst(gold->Name(), {1.f, 0.8f, 0.1f}, 30));
    // Both goal-path templates must be registered before the two lists below ask for them by the
    // same names; a changed name has to change in both places.
    engine.RegisterTemplate("GoalPathLineEffect", Sparkle("GoalPathLineEffect", {0.5f, 0.9f, 1.f}));
    engine.RegisterTemplate("GoalPathLineHitEffect", Burst("GoalPathLineHitEffect", {1.f, 1.f, 0.5f}, 25));
    fx.GoalPathLineEffectList = {engine.GetTemplate("GoalPathLineEffect")};
    fx.GoalPathLineHitEffectList = {engine.GetTemplate("GoalPathLineHitEffect")};
}

// The lobby room lies behind the play camera, out of its view.
void BuildLobby(pf::Engine& engine, MatchScene& m) {
    // Room children are placed relative to this point, so the Begin camera at z = -8 stands at z =
    // -108 on the pitch.
    pf::SceneObject& room = Place(engine, "WaitingRoom", &m.pitch.root->GetTransform(), {0.f, 0.f, -100.f});
    pf::Transform* at = &room.GetTransform();
    auto& points = room.Add<csList_Cam_Taget>();
    struct Point {
        pf::Vector3 cam, target; // in the room; the stadium view looks over the pitch
        bool inRoom;
    };
    // The order must follow eCam, since the start view below is looked up with eCam::Begin as the
    // index. A new viewpoint needs its row at the position of its enum value.
    const Point list[] = {{{0.f, 3.f, -8.f}, {0.f, 1.f, 0.f}, true},      // Begin
                          {{0.f, 1.8f, -5.f}, {0.f, 1.f, 0.f}, true},     // Room
                          {{-1.f, 1.5f, -2.5f}, {-1.f, 1.1f, 0.f}, true}, // Player
                          {{1.f, 0.6f, -1.5f}, {1.f, 0.2f, 0.f}, true},   // Ball
                          {{0.f, 14.f, -48.f}, {0.f, 0.f, 0.f}, false}};  // Stadium
    for (std::size_t i = 0; i < std::size(list); ++i) {
        // The stadium row hangs under the pitch root, so its z = -48 stays -48; under the room it
        // would end up at -148.
        pf::Transform* parent = list[i].inRoom ? at : &m.pitch.root->GetTransform();
        const std::string id = std::to_string(i);
        // Camera point and target are added in the same pass, so one index selects a matching
        // pair.
        points.Cams.emplace_back(&Place(engine, "LobbyCam" + id, parent, list[i].cam).GetTransform());
        points.Targets.emplace_back(
            &Place(engine, "LobbyTarget" + id, parent, list[i].target).GetTransform());
    }
    auto& lobby = room.Add<csList_Ball_Player>();
    // Stands exactly at the target of the Ball viewpoint, (1, 0.2, 0). Move both together, or the
    // close-up looks past the ball; the player and the Player viewpoint share x = -1 in the same
    // way.
    pf::SceneObject& ball = Place(engine, "LobbyBall", at, {1.f, 0.2f, 0.f});
    ball.GetTransform().SetLocalScale({0.22f, 0.22f, 0.22f});
    auto& ballMesh = ball.Add<pf::MeshRenderer>();
    ballMesh.SetPrimitive(pf::PrimitiveMesh::Sphere);
    ballMesh.SetSharedMaterial(pf::Material::Make("LobbyBall"));
    pf::SceneObject& player = Place(engine, "LobbyPlayer", at, {-1.f, 0.9f, 0.f});
    player.GetTransform().SetLocalScale({0.5f, 0.9f, 0.5f});
    auto& body = player.Add<pf::MeshRenderer>();
    body.SetPrimitive(pf::PrimitiveMesh::Capsule);
    body.SetSharedMaterial(pf::Material::Make("LobbyPlayerCloth"));
    // The holder gets the objects as well as their renderers, so ball and player can be switched
    // and re-textured without a search.
    lobby.Ball = &ball;
    lobby.Player = &player;
    lobby.rdBallMesh = &ballMesh;
    lobby.rdPlayerCloth = &body;

    // Starts at the Begin viewpoint, so the loop above must have filled both lists first.
    pf::SceneObject& camera = Place(engine, "RoomCamera", &m.pitch.root->GetTransform(),
                                    points.Cams[static_cast<std::size_t>(eCam::Begin)]->Position());
    camera.GetTransform().LookAt(points.Targets[static_cast<std::size_t>(eCam::Begin)]->Position());
    auto& view = camera.Add<pf::Camera>();
    view.SetFieldOfView(40.f);
    view.SetDepth(-1.f); // under the play camera while a match is on
    auto& glide = camera.Add<csCameraEventMovement>();
    glide.Cam_Target = &points;
    glide.Ball_Player = &lobby;
}

} // namespace

// The cut-away, slow motion, shake, effects and fade components are used without a null check, so
// they must be in the MatchScene before this is called.
void BuildMatchPresentation(pf::Engine& engine, MatchScene& m) {
    BuildCutAway(engine, m);
    m.shake->TargetGameCamera = m.pitch.playCamera;
    BuildEffects(engine, m);
    m.fade->EventEnable = &engine.Module<pf::UiSystem>();
    engine.CreateObject("FogController").Add<FogController>(); // fog off, as the pitch is drawn
    BuildLobby(engine, m);
}

// Does nothing if no lobby camera exists yet, leaving the controller's link and hook as they were;
// call it after the build. If there are several, the first one found is used.
void LinkMatchPresentation(pf::Engine& engine, csUIControl& ui) {
    const std::vector<csCameraEventMovement*> found = engine.FindAll<csCameraEventMovement>(true);
    if (found.empty()) return;
    csCameraEventMovement* lobby = found.front();
    ui.CamRoomMov = lobby;
    // The hook holds a handle and not the plain pointer, so a call made after the camera is gone
    // does nothing.
    ui.hooks.moveLobbyCamera = [handle = pf::Handle<csCameraEventMovement>(lobby)](int id) {
        if (csCameraEventMovement* cam = handle.Get()) cam->gotoPos(id);
    };
}

} // namespace scene
