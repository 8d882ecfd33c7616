#include "presentation/SlowMotion.h"

#include "foundation/Debug.h"
#include "platform/core/Engine.h"
#include "play/Shoot.h"
#include "play/csMission.h"
#include "play/csStatic.h"
#include "presentation/CameraProduceMotion.h"

void SlowMotion::OnWake() {
    share = this;
    _cachedTrans = &GetTransform();
    _mode.clear();
    GetTransform().SetPosition(pf::Vector3::Zero());
}

void SlowMotion::OnStart() {
    Shoot::EventShoot += pf::Delegate<void()>::Bind(this, &SlowMotion::EventShootStartSlowMotion);
}

void SlowMotion::reset() {
    _slowMotion = false;
    _slowMotionActive = false;
    SetEnabled(true);
    GetEngine().Clock().SetTimeScale(1.f);
}

// Outside the bonus game and multi-player matches.
bool SlowMotion::SlowAllowedHere() {
    csStatic* hub = csStatic::instance.Get();
    if (!hub || hub->Mode == eMode::Bonus) return false;
    csMission* mis = hub->mis.Get();
    const MissionRowValues* row = mis ? mis->curMission : nullptr;
    return !row || (*row)[eMisCSV::ModeGame] != static_cast<int>(eModeInMission::multimode);
}

void SlowMotion::EventShootStartSlowMotion() {
    CameraProduceMotion* cut = CameraProduceMotion::GetI();
    if (!cut || !cut->ISProduceMotion || !SlowAllowedHere()) return;
    csStatic* hub = csStatic::instance.Get();
    csMission* mis = hub->mis.Get();
    if (mis && mis->curMission && (*mis->curMission)[eMisCSV::ModeTarget] != 0) return;
    if (SlowMotionType == E_SlowMotionType::None || SlowMotionType == E_SlowMotionType::Max) return;
    ++_count;
    if (_slowMotionAfterCount == 0) {
        _count = 0;
        _slowMotion = true;
        return;
    }
    _slowMotion = false;
    switch (SlowMotionType) {
    case E_SlowMotionType::Always:
        _slowMotion = true;
        break;
    case E_SlowMotionType::RandomTimes: {
        const int r = GetEngine().Rand().Range(0, RandomMaxVal);
        Debug::Log("<color=#ff00ff>RandomVal : {0}</color>", r);
        _slowMotion = r == RandomMaxVal - 1;
        break;
    }
    case E_SlowMotionType::Sometimes:
        _slowMotion = _count / _slowMotionAfterCount == 1;
        break;
    default:
        break;
    }
    _count %= _slowMotionAfterCount;
}

void SlowMotion::OnPhysicsStep() {
    pf::FrameClock& clock = GetEngine().Clock();
    if (m_ISTimeScaleUse) clock.SetTimeScale(1.f);
    if (!_slowMotion || !SlowAllowedHere()) return;
    if (!_slowMotionActive) {
        Shoot* shoot = Shoot::share.Get();
        pf::RigidBody* ball = shoot ? shoot->_ball.Get() : nullptr;
        pf::Transform* self = _cachedTrans.Get();
        if (!ball || !self) return;
        if (pf::Distance(ball->GetTransform().Position(), self->Position()) >= _slowMotionRange) return;
        _slowMotionTimeCount = 0.f;
        _slowMotionActive = true;
    }
    if (_slowMotionTimeCount < _slowMotionTime) {
        _slowMotionTimeCount += clock.FixedDeltaTime() / _slowMotionTimeScale;
        clock.SetTimeScale(_slowMotionTimeScale);
    }
}
