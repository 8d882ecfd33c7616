// The goal judge: watches the ball after every kick and decides, once per
// kick, goal or miss. For a goal it classifies the goal area the mission asks
// about, collects the ring-target and bonus-icon hits, has the hub count and
// score the goal, shows the goal icon, lights the area and raises the
// shot-finished event that ends the turn. Posts report their hits through Pole.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "play/GoalEvent.h"

#include <array>

class GoalDetermine : public pf::Component {
public:
    static inline pf::Handle<GoalDetermine> share;
    static inline GoalFinishEvent EventFinishShoot;
    static inline GoalDetailFinishEvent EventFinishDeteailEventShoot;

    // Highlight fade after a goal: from 200/255 to 0 in 1.5 s, after 0.5 s.
    static constexpr float kFlashFrom = 200.f / 255.f;
    static constexpr float kFlashSec = 1.5f;
    static constexpr float kFlashDelaySec = 0.5f;

    pf::Handle<pf::SceneObject> _goalIcon;
    bool _goalCheck = false;
    pf::Handle<pf::Transform> _ball;
    pf::Handle<pf::Transform> _pointLeft, _pointRight, _pointUp, _pointDown, _pointBack;
    pf::Handle<pf::Renderer> _areaTop, _areaLeft, _areaRight, _areaCornerLeft, _areaCornerRight;
    pf::Handle<pf::Renderer> _effectTop, _effectLeft, _effectRight, _effectCornerLeft, _effectCornerRight;
    pf::Handle<pf::SceneObject> _poleLeft, _poleRight;
    pf::MaterialPtr _matCenter;
    pf::TexturePtr _centerNormal, _centerCritical;
    Area _poleArea = Area::None;
    pf::Vector3 _contactPointWithPole;
    pf::MaterialPtr mat;
    pf::Color col;
    pf::Vector3 _posPrev, _posCur;
    float _count1 = 0.f, _count2 = 0.f, _count3 = 0.f;
    float _distance = 0.f;

    void OnWake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnFrame() override;

    void eventShoot();
    void reset() { _goalCheck = false; }
    void hitPole(Area area, const pf::Vector3& contact);
    pf::Vector3 getLeft() const;
    pf::Vector3 getRight() const;
    pf::Vector3 getTop() const;
    pf::Vector3 getBottom() const;
    pf::Vector3 getCurrent() const { return _posCur; }
    pf::Vector3 GetWorldDeterminePos() const { return GetTransform().Position(); }

    // --- goal icon and area lights ---
    void setGoalSuccesIcon(Area area, const pf::Vector3& position);
    void OffAreaTarget(int kind);
    void flashingHighScoreAreas(Area area);
    void flashingHighScoreAreasLoop(Area area);
    void completeFlashing(Area area);
    void onUpdateFlashing(float alpha);
    void AllcompleteFlashing();
    static bool compareAreaAni(Area a, Area b) { return a == b; }

private:
    void Judge();
    void Miss();
    void Goal();
    Area ClassifyArea();
    bool InArea(const pf::Handle<pf::Renderer>& volume) const;
    pf::Renderer* Highlight(Area area) const;
    static void SetTintAlpha(const pf::MaterialPtr& material, float alpha);
    float BallSqrSpeed() const;
};
