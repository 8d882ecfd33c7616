// Judging a kick: goal or miss, the goal area and the hits, once per kick.
#include "play/GoalDetermine.h"

#include "foundation/Debug.h"
#include "platform/core/Engine.h"
#include "play/E_PostNWallSideType.h"
#include "play/Shoot.h"
#include "play/csMission.h"
#include "play/csStatic.h"
#include "play/csTargetBonus.h"
#include "play/csTargetShoot.h"
#include "play/csTargetShoot_Bonus.h"

#include <cmath>

namespace {

// An unset or expired handle gives the origin, so a caller gets a usable point instead of a null
// pointer.
pf::Vector3 At(const pf::Handle<pf::Transform>& t) {
    const pf::Transform* p = t.Get();
    return p ? p->Position() : pf::Vector3::Zero();
}

} // namespace

void GoalDetermine::OnWake() {
    share = this;
    if (pf::SceneObject* icon = _goalIcon.Get()) icon->SetActive(false);
}

void GoalDetermine::OnStart() {
    if (!_ball)
        if (Shoot* shoot = Shoot::share.Get())
            if (pf::RigidBody* ball = shoot->_ball.Get()) _ball = &ball->GetTransform();
    Shoot::EventShoot += pf::Delegate<void()>::Bind(this, &GoalDetermine::eventShoot);
}

void GoalDetermine::OnDestroyed() {
    // The event belongs to the Shoot class, not to one instance, so it can outlive this judge. The
    // binding has to be removed with the same object and method that were added.
    Shoot::EventShoot -= pf::Delegate<void()>::Bind(this, &GoalDetermine::eventShoot);
}

pf::Vector3 GoalDetermine::getLeft() const {
    return At(_pointLeft);
}
pf::Vector3 GoalDetermine::getRight() const {
    return At(_pointRight);
}
pf::Vector3 GoalDetermine::getTop() const {
    return At(_pointUp);
}
pf::Vector3 GoalDetermine::getBottom() const {
    return At(_pointDown);
}

// Arms the judge for one kick. Both positions start at the ball, so the first comparison does not
// use the end of the previous kick, and the old post hit is cleared so that it cannot count again.
void GoalDetermine::eventShoot() {
    _count1 = _count2 = _count3 = 0.f;
    _goalCheck = true;
    _posCur = _posPrev = At(_ball);
    _poleArea = Area::None;
}

// Hits outside a judged kick are ignored. If the ball touches several posts in one kick, the last
// one is kept.
void GoalDetermine::hitPole(Area area, const pf::Vector3& contact) {
    if (!_goalCheck) return;
    _contactPointWithPole = contact;
    _poleArea = area;
}

float GoalDetermine::BallSqrSpeed() const {
    const Shoot* shoot = Shoot::share.Get();
    const pf::RigidBody* ball = shoot ? shoot->_ball.Get() : nullptr;
    return ball ? pf::SqrMagnitude(ball->Velocity()) : 0.f;
}

void GoalDetermine::OnFrame() {
    if (_goalCheck) Judge();
}

// Splits the kick at the z of _pointDown. In front of it the ball is a miss once it has stopped
// advancing or has strayed sideways for over a second; beyond it the ball is a goal inside the
// goal box and a miss after over a second outside it.
void GoalDetermine::Judge() {
    const float dt = GetEngine().Clock().DeltaTime();
    _posPrev = _posCur;
    _posCur = At(_ball);
    if (_posCur.z < At(_pointDown).z) {
        // Equal z counts as not advancing, so a ball at rest runs this timer too. One frame of
        // forward movement sets it back to zero.
        if (_posCur.z <= _posPrev.z) {
            _count2 += dt;
            if (_count2 > 1.f) Miss();
            return;
        }
        _count2 = 0.f;
        const float speed = BallSqrSpeed();
        // Sideways limit by squared speed: 2 is about 1.41 units per second and 0.3 about 0.55. At
        // squared speed 1 the limit is 4, so a ball at x = 6 runs the timer while it moves
        // outwards; at squared speed 3 the limit is 10 and the same ball does not.
        _distance = speed >= 2.f ? 10.f : speed >= 0.3f ? 4.f : 0.f;
        if (std::fabs(_posCur.x) <= _distance) {
            // The timer needs an unbroken second: coming back within the limit, or moving inwards
            // at a squared speed of 0.3 or more, starts it again.
            _count3 = 0.f;
        } else if (std::fabs(_posCur.x) > std::fabs(_posPrev.x) || speed < 0.3f) {
            _count3 += dt;
            if (_count3 > 1.f) Miss();
        } else {
            _count3 = 0.f;
        }
        return;
    }
    // The side, ground and top limits are strict, so a ball position exactly on one of them is
    // outside. Only the back limit includes its own value.
    const bool inside = _posCur.z <= At(_pointBack).z && At(_pointLeft).x < _posCur.x &&
                        _posCur.x < At(_pointRight).x && 0.f < _posCur.y && _posCur.y < At(_pointUp).y;
    if (inside) {
        Goal();
        return;
    }
    // Unlike the other two timers, this one is not reset when the ball leaves this region, so its
    // time adds up over the kick.
    _count1 += dt;
    if (_count1 > 1.f) Miss();
}

void GoalDetermine::Miss() {
    // Cleared before the event, so a listener that starts the next kick during the call does not
    // have its flag switched off afterwards.
    _goalCheck = false;
    EventFinishShoot.Invoke(false, Area::None);
}

bool GoalDetermine::InArea(const pf::Handle<pf::Renderer>& volume) const {
    const pf::Renderer* r = volume.Get();
    return r && r->WorldBounds().Contains(_posCur);
}

// Tests just the areas the mission asks about; a goal elsewhere is Normal. For the side, corner
// and top kinds it also switches the area lights through OffAreaTarget, so calling it is more than
// a query. Without a mission the kind is `none`.
Area GoalDetermine::ClassifyArea() {
    csStatic* hub = csStatic::instance.Get();
    csMission* mis = hub ? hub->mis.Get() : nullptr;
    const int kind = mis && mis->curMission ? (*mis->curMission)[eMisCSV::PostNWallSide]
                                            : static_cast<int>(E_PostNWallSideType::none);
    switch (static_cast<E_PostNWallSideType>(kind)) {
    case E_PostNWallSideType::wallSide:
        OffAreaTarget(0);
        return InArea(_areaLeft) ? Area::Left : InArea(_areaRight) ? Area::Right : Area::Normal;
    case E_PostNWallSideType::wallConer:
        OffAreaTarget(1);
        return InArea(_areaCornerLeft)    ? Area::CornerLeft
               : InArea(_areaCornerRight) ? Area::CornerRight
                                          : Area::Normal;
    case E_PostNWallSideType::wallTop:
        OffAreaTarget(2);
        return InArea(_areaTop) ? Area::Top : Area::Normal;
    case E_PostNWallSideType::goalPost:
        return Area::Normal;
    case E_PostNWallSideType::none:
        // The order decides where volumes overlap: a ball inside both the top and the left volume
        // is Top.
        if (InArea(_areaTop)) return Area::Top;
        if (InArea(_areaLeft)) return Area::Left;
        if (InArea(_areaRight)) return Area::Right;
        if (InArea(_areaCornerLeft)) return Area::CornerLeft;
        if (InArea(_areaCornerRight)) return Area::CornerRight;
        return Area::Normal;
    default:
        return Area::Normal;
    }
}

// Settles a goal in a fixed order: area and icon, ring hit, bonus-icon hit, scoring, then the
// events. Scoring needs both hits, and the finish event comes last so that listeners find the
// score already updated. In the bonus game the board looks for its target instead, and the area
// stays Normal.
void GoalDetermine::Goal() {
    _count1 = 0.f;
    _goalCheck = false;
    csStatic* hub = csStatic::instance.Get();
    const bool bonusGame = hub && hub->Mode == eMode::Bonus;

    Area area = Area::Normal;
    if (bonusGame) {
        if (csTargetBonus* board = hub->Bonus.Get()) board->findTarget();
    } else {
        area = ClassifyArea();
        setGoalSuccesIcon(area, _poleArea != Area::None ? _contactPointWithPole : _posCur);
    }

    // Each vector packs a range: x is the lower and y the upper limit of the goal mouth on that
    // axis, while z carries the ball's depth.
    const pf::Vector3 xs{At(_pointLeft).x, At(_pointRight).x, _posCur.z};
    const pf::Vector3 ys{0.f, At(_pointUp).y, _posCur.z};
    eTarget ringHit = eTarget::None;
    csTargetShoot* ring = hub ? hub->TargetShoot.Get() : nullptr;
    if (ring && ring->ISTargetShootUse()) {
        ring->StopTarget();
        ring->saveGoal3D(_posCur);
        ring->saveTarget3dFromBallminmax(xs, ys);
        ringHit = ring->getDistanceAndProcess();
        if (hub) hub->AddModeColor(ringHit);
    }
    eTarget iconHit = eTarget::None;
    csTargetShoot_Bonus* icon = hub ? hub->TargetShootBonus.Get() : nullptr;
    if (icon && icon->ISTargetShootBonusUse()) {
        icon->endTarget();
        icon->saveGoal3D(_posCur);
        icon->saveTarget3dFromBallminmax(xs, ys);
        iconHit = icon->getDistanceAndProcess();
    }
    // Read even when the icon is not in use, so a kind can accompany a hit of None.
    const eBonusMode iconKind = icon ? icon->mode : eBonusMode::none;

    if (hub && !bonusGame) {
        // The result is kept because the last call of this block needs it, after the bonus mode
        // and the score have been added.
        const bool counted = hub->SetAddGoalCompare(ringHit, iconHit, iconKind, _poleArea, area);
        hub->AddBonusMode(iconKind);
        hub->AddScore(area, _poleArea, ringHit, iconHit, iconKind);
        hub->SetAddGoalCompereNotMis(counted, ringHit, _poleArea, area);
    }
    EventFinishDeteailEventShoot.Invoke(area, _poleArea, ringHit, iconHit, iconKind);
    EventFinishShoot.Invoke(true, area);
}
