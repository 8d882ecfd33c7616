/*
 * Puts together the match part of the main scene: creates the objects, adds their components,
 * fills their public links and returns plain pointers to them in a MatchScene. The hub is created
 * first and linked last, because other objects may look it up while the things it points to are
 * built in between. The blocks pass results on through `m` and the pitch in `m.pitch`, so a block
 * can use just what an earlier one has stored. Links to the screen flow, panel and player data are
 * left to LinkMatchServices.
 */
#include "scene/match/MainGameMatch.h"

#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureLibrary.h"
#include "play/AutoResetAfterShootFinish.h"
#include "play/BallTarget.h"
#include "play/GoalDetermine.h"
#include "play/GoalKepperGenelicAI_Com.h"
#include "play/GoalPathDataManager.h"
#include "play/Pole.h"
#include "play/ShootAI.h"
#include "play/Wall.h"
#include "play/csMission.h"
#include "play/csStatic.h"
#include "play/csTargetBonus.h"
#include "play/csTargetShoot.h"
#include "play/csTargetShoot_Bonus.h"
#include "presentation/CameraManager.h"
#include "presentation/CameraProduceMotion.h"
#include "presentation/CameraShakeManager.h"
#include "presentation/EffectManager.h"
#include "presentation/SlowMotion.h"
#include "presentation/SmoothLookAt.h"
#include "presentation/csCameraFade.h"
#include "presentation/csStadium.h"
#include "scene/match/MatchGoalTargets.h"
#include "scene/match/MatchKeeperAndWall.h"
#include "scene/match/MatchPresentation.h"
#include "scene/pitch/PitchDimensions.h"

namespace scene {
namespace {

// A null parent is allowed and puts the object at the top of the scene, where `at` is a scene
// position.
pf::SceneObject& Child(pf::Engine& engine, const std::string& name, pf::Transform* parent,
                       const pf::Vector3& at = pf::Vector3::Zero()) {
    pf::SceneObject& o = engine.CreateObject(name, parent);
    o.GetTransform().SetLocalPosition(at);
    return o;
}

pf::SceneObject& Inactive(pf::Engine& engine, const std::string& name, pf::Transform* parent) {
    pf::SceneObject& o = Child(engine, name, parent);
    o.SetActive(false);
    return o;
}

} // namespace

MatchScene BuildMainGameMatch(pf::Engine& engine, const pf::TextAsset& missionTable,
                              const MatchTunables& tunables) {
    // Lives until the function returns. Objects wake in creation order inside the batch, so moving
    // a block up or down also changes which component wakes first.
    pf::Engine::WakeBatch batch(engine);
    MatchScene m;
    pf::TextureLibrary& textures = engine.Module<pf::TextureLibrary>();

    // The hub comes first: everything that wakes after it may read csStatic::instance.
    pf::SceneObject& hubObject = engine.CreateObject("csStatic");
    m.hub = &hubObject.Add<csStatic>();
    m.pitch = pitch::BuildMatchPitch(engine);
    pitch::MatchPitch& p = m.pitch;
    pf::Transform& goal = p.goal->GetTransform();
    pf::Transform& ball = p.ball->GetTransform();

    // --- mission holder ---
    {
        pf::SceneObject& o = engine.CreateObject("csMission");
        csMission& mis = o.Add<csMission>();
        mis.csvMission = missionTable;
        // The callbacks below copy this pointer instead of capturing `m`, a local that may be gone
        // when they are called.
        csStatic* hub = m.hub;
        csMissionLinks links;
        // Reads the counters at the moment of the call, so the mission sees current values and not
        // those at build time.
        links.hubCounters = [hub] {
            return MissionHubCounters{hub->shooted, hub->shootedGoal, hub->m_InARowGoalCount};
        };
        links.allowNewGoalKeeper = [hub] { hub->m_IS_NewGoalKepperUse = true; };
        links.clearFirstClearCheck = [hub] { hub->IsFirstClearCheck = false; };
        // The path manager is built further down, so it is looked up at each call; while there is
        // none, the request is dropped.
        links.useGoalTargetPath = [](int count, int layout) {
            if (GoalPathDataManager* paths = GoalPathDataManager::GetI())
                paths->SetUseGoalTargetPath(count, layout);
        };
        links.setPageCount = [hub](int pages) { hub->maxPg = pages; };
        mis.SetLinks(std::move(links)); // the links to the services follow in LinkMatchServices
        m.mission = &mis;
    }

    // --- ball controller, on the ball ---
    {
        ShootAI& shoot = p.ball->Add<ShootAI>();
        shoot._ballControlLimit = tunables.ballControlLimit;
        shoot._ball = p.ballBody;
        // The marker is shared: BallTarget below gets the same aimMarker, so both components work
        // on one transform.
        shoot._ballTarget = p.aimMarker;
        shoot._ballShadow = p.ballShadow;
        shoot._effect = p.ballTrail;
        shoot.TouchBegin =
            &Child(engine, "TouchBegin", p.ballParent.Get(), pitch::ball::kStartSpot).GetTransform();
        shoot.BigBallTargetList = p.bigBallTargets;
        shoot._mainCam = p.playCamera;
        shoot._enableTouch = true;
        // Both effects are children of the ball, so they travel with it, and they stay hidden
        // until switched on.
        shoot.BallChangeEffectTrans = &Inactive(engine, "FireShotEffect", &ball);
        shoot.BallDBScoreEffectTrans = &Inactive(engine, "DoubleScoreEffect", &ball);
        m.shoot = &shoot;
    }

    // --- turn driver ---
    {
        pf::SceneObject& o = engine.CreateObject("AutoResetAfterShootFinish");
        m.turns = &o.Add<AutoResetAfterShootFinish>();
        m.turns->resetAfter = tunables.turnDelaySec;
    }

    // --- goal judge, at the goal centre ---
    {
        pf::SceneObject& o = Child(engine, "GoalDetermine", &goal);
        GoalDetermine& judge = o.Add<GoalDetermine>();
        pf::SceneObject& icon = Child(engine, "GoalIcon", &goal);
        auto& iconQuad = icon.Add<pf::MeshRenderer>();
        iconQuad.SetPrimitive(pf::PrimitiveMesh::Quad);
        // One material in two places: the quad draws with it and the judge holds it as _matCenter,
        // so a texture set there shows on the icon.
        pf::MaterialPtr iconMaterial = pf::Material::Make("GoalIcon", "Particles/Additive");
        iconQuad.SetSharedMaterial(iconMaterial);
        judge._goalIcon = &icon;
        judge._ball = &ball;
        judge._pointLeft = p.goalBox.left;
        judge._pointRight = p.goalBox.right;
        judge._pointUp = p.goalBox.up;
        judge._pointDown = p.goalBox.down;
        judge._pointBack = p.goalBox.back;
        using pitch::GoalArea;
        // The enum value is the index, so areaVolumes and areaHighlights have to be filled in
        // GoalArea order; one value picks the volume and the highlight of the same area.
        auto area = [&p](GoalArea a) { return p.areaVolumes[static_cast<std::size_t>(a)]; };
        auto light = [&p](GoalArea a) { return p.areaHighlights[static_cast<std::size_t>(a)]; };
        judge._areaTop = area(GoalArea::Top);
        judge._areaLeft = area(GoalArea::Left);
        judge._areaRight = area(GoalArea::Right);
        judge._areaCornerLeft = area(GoalArea::CornerLeft);
        judge._areaCornerRight = area(GoalArea::CornerRight);
        judge._effectTop = light(GoalArea::Top);
        judge._effectLeft = light(GoalArea::Left);
        judge._effectRight = light(GoalArea::Right);
        judge._effectCornerLeft = light(GoalArea::CornerLeft);
        judge._effectCornerRight = light(GoalArea::CornerRight);
        judge._poleLeft = p.poleLeft;
        judge._poleRight = p.poleRight;
        judge._matCenter = iconMaterial;
        judge._centerNormal = textures.Load("Goal/GoalIconNormal");
        judge._centerCritical = textures.Load("Goal/GoalIconCritical");
        m.judge = &judge;
    }

    // --- posts ---
    {
        // The order gives the index in MatchScene::poles. For i = 2 the component goes on the
        // crossbar, is tagged Area::Top and is stored in poles[2].
        const std::array<std::pair<pf::SceneObject*, Area>, 3> posts{{{p.poleLeft.Get(), Area::Left},
                                                                      {p.poleRight.Get(), Area::Right},
                                                                      {p.crossbar.Get(), Area::Top}}};
        for (std::size_t i = 0; i < posts.size(); ++i) {
            Pole& pole = posts[i].first->Add<Pole>();
            pole._myPole = posts[i].second;
            m.poles[i] = &pole;
        }
    }

    // --- aim marker ---
    {
        pf::SceneObject& o = engine.CreateObject("BallTarget");
        BallTarget& aim = o.Add<BallTarget>();
        aim._ball = &ball;
        aim._ballRigidbody = p.ballBody;
        aim._ballTarget = p.aimMarker;
        aim._endPoint = p.goalPlane;
        aim._ballTargetPrevious = &Child(engine, "BallTargetPrevious", nullptr).GetTransform();
        m.aim = &aim;
    }

    // Fills m.ring, m.icon and m.board, which the hub's links at the end copy; run after them, it
    // would leave those three links null.
    BuildGoalTargets(engine, m);

    // --- keeper ---
    {
        GoalKepperGenelicAI_Com& keeper = p.keeper.root->Add<GoalKepperGenelicAI_Com>();
        keeper.m_Ball = &ball;
        keeper.GoalKepperMesh = p.keeper.mesh;
        keeper.MemGoalKepperBoxCols = p.keeper.bodyColliders;
        keeper.MemGoalKepperSphereCol = p.keeper.reach;
        keeper.SpColliderMinSize = pitch::keeper::kReachRadius;
        m.keeper = &keeper;
    }

    // --- wall ---
    {
        Wall& wall = p.wall->Add<Wall>();
        // The five lists run in step: index i stands for the same man in each, so a man has to be
        // added to or left out of all of them together.
        for (const pitch::WallMan& man : p.wallMen) {
            wall._bodiesEditor.push_back(man.root);
            wall.MemWallCols.push_back(man.body);
            wall.MemWallHeadCols.push_back(man.head);
            wall._rdSkin.emplace_back(man.headRenderer);
            wall._rdShoes.emplace_back(man.shoesRenderer);
        }
        wall._poleLeft = &p.poleLeft->GetTransform();
        wall._poleRight = &p.poleRight->GetTransform();
        m.wall = &wall;
    }
    BuildMatchKeeperAndWall(m);

    // --- goal paths ---
    BuildGoalPaths(engine, m);

    // --- cameras ---
    {
        pf::SceneObject& playCamera = p.playCamera->Object();
        SmoothLookAt& look = playCamera.Add<SmoothLookAt>();
        look.damping = 0.13f;
        look.smooth = true;
        m.lookAt = &look;

        CameraManager& cameras = engine.CreateObject("CameraManager").Add<CameraManager>();
        // The same camera is passed as object, as list entry and as component; replacing it means
        // changing the three together.
        cameras._cameraMain = &playCamera;
        cameras._camerasMain = {p.playCamera};
        cameras.CameraSmoothLookAt = &look;
        cameras._cameraMainComponent = p.playCamera;
        m.cameras = &cameras;

        m.cutAway = &engine.CreateObject("CameraProduceMotion").Add<CameraProduceMotion>();
        m.shake = &engine.CreateObject("CameraShakeManager").Add<CameraShakeManager>();
    }

    // --- slow motion ---
    m.slowMotion = &engine.CreateObject("SlowMotion").Add<SlowMotion>();

    // --- stadium ---
    {
        pf::SceneObject& o = engine.CreateObject("Stadium");
        csStadium& stadium = o.Add<csStadium>();
        static constexpr const char* names[] = {"StadiumA", "StadiumB", "StadiumC", "StadiumD", "StadiumE"};
        // names is read once per slot of _Stadium, so it needs at least as many entries as there
        // are slots; a sixth slot would read past its end.
        for (std::size_t i = 0; i < stadium._Stadium.size(); ++i)
            stadium._Stadium[i] = &Child(engine, names[i], &o.GetTransform());
        m.stadium = &stadium;
    }

    // --- effects ---
    {
        pf::SceneObject& o = engine.CreateObject("EffectManager");
        EffectManager& effects = o.Add<EffectManager>();
        // The place in the list is the effect's number: 0 to 4 are the celebrations at the goal, 5
        // is the gold burst, which hangs on the manager's own object. Inserting an entry shifts
        // those after it.
        for (int i = 0; i < 5; ++i)
            effects.EffectObjectList.emplace_back(
                &Child(engine, "GoalCelebration_" + std::to_string(i), &goal));
        effects.EffectObjectList.emplace_back(&Child(engine, "BonusGoldBurst", &o.GetTransform()));
        m.effects = &effects;
    }

    // --- fade overlay ---
    m.fade = &engine.CreateObject("UICam").Add<csCameraFade>();

    // --- the hub's links ---
    {
        // The copies are taken here because m.ring, m.board and the others are still null when the
        // hub is created. The wake batch is still open at this point.
        csStatic& hub = *m.hub;
        hub._MainCam = &p.playCamera->Object();
        hub._UICam = m.fade;
        hub._UICamCamera = p.interfaceCamera;
        hub.TargetShoot = m.ring;
        hub.TargetShootBonus = m.icon;
        hub.Bonus = m.board;
        hub.shootai = m.shoot;
        hub.mis = m.mission;
        hub.stadium = m.stadium;
        hub._GoalCenter = p.goal;
    }
    // Last, so that it gets `m` with the fields of the blocks above already set.
    BuildMatchPresentation(engine, m);
    return m;
}

} // namespace scene
