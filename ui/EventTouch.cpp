/*
 * Polls the touch input every frame and turns it into events for subscribers. OnFrame settles the
 * multi-touch state first, then follows touch 0 through its phases, storing position, last speed
 * and a moved flag. Released reads the stored speed and flag when the finger lifts, so the Began
 * phase has to reset them for each gesture.
 */
#include "ui/EventTouch.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"
#include "ui/csUIControl.h"

#include <cmath>

EventTouch* EventTouch::share() {
    // The handle is empty once the instance is destroyed, so the next call makes a new one;
    // without a running engine the result is null.
    if (EventTouch* e = m_Share.Get()) return e;
    pf::Engine* engine = pf::Engine::Current();
    if (!engine) return nullptr;
    m_Share = &engine->CreateObject("EventTouch").Add<EventTouch>();
    return m_Share.Get();
}

void EventTouch::OnStart() {
    const pf::Vector2 screen = GetEngine().Module<pf::UiSystem>().ScreenSize();
    _screenDiagonalSize = std::sqrt(screen.x * screen.x + screen.y * screen.y);
    _minSwipeDistancePixels = _screenDiagonalSize * _minSwipeDistance;
}

bool EventTouch::CanMultiTouch() const {
    const csUIControl* ui = GetEngine().Find<csUIControl>();
    if (!ui || !ui->m_ISShootEnable) return false;
    return !(ui->hooks.isStartSignalRunning && ui->hooks.isStartSignalRunning());
}

void EventTouch::OnFrame() {
    const pf::Input* input = GetEngine().FindModule<pf::Input>();
    if (!input) return;
    if (input->TouchCount() >= 2 && CanMultiTouch()) {
        // The flag makes the begin event fire once, not on every frame with two fingers down.
        if (!_isMultiTouch) {
            _isMultiTouch = true;
            EventMultiTouchBegan.Invoke();
        }
    } else if (_isMultiTouch && input->TouchCount() == 1) {
        _isMultiTouch = false;
        EventMultiTouchEnded.Invoke();
    }
    const pf::Touch* t = input->GetTouch(0);
    if (!t) return;
    const float now = GetEngine().Clock().RealTime();
    _touchPosition = t->position;
    _touchDeltaPosition = t->deltaPosition;
    switch (t->phase) {
    case pf::TouchPhase::Began:
        _touchStartPosition = t->position;
        _touchStartTime = now;
        _isMoved = false;
        _lastMoveSpeed = {};
        EventTouchBegan.Invoke(*t);
        break;
    case pf::TouchPhase::Moved: {
        _isMoved = true;
        _touchDeltaTime = GetEngine().Clock().RealDeltaTime();
        // A zero frame time would mean a division by zero, so the earlier speed is kept. A move of
        // 12 in 0.02 s gives 600.
        if (_touchDeltaTime > 0.f) _lastMoveSpeed = t->deltaPosition / _touchDeltaTime;
        EventTouchMoved.Invoke(*t);
        break;
    }
    case pf::TouchPhase::Stationary:
        EventTouchStationary.Invoke(*t);
        break;
    case pf::TouchPhase::Ended:
    case pf::TouchPhase::Cancelled:
        // A lift raises its phase events before Released, so a tap or swipe arrives after them.
        EventTouchEnded.Invoke(*t);
        EventTouchAll.Invoke(*t);
        Released();
        return;
    }
    EventTouchAll.Invoke(*t);
}

void EventTouch::Released() {
    if (!_isMoved) {
        EventTap.Invoke();
        return;
    }
    const pf::Vector2 v = _lastMoveSpeed;
    // The larger axis wins, x on a tie: a last speed of (600, -200) is a right swipe, while (30,
    // 20) stays under 50 and fires nothing.
    if (std::fabs(v.x) >= std::fabs(v.y)) {
        if (std::fabs(v.x) >= _touchThresHold) (v.x > 0 ? EventSwipeRight : EventSwipeLeft).Invoke();
    } else if (std::fabs(v.y) > _touchThresHold) {
        (v.y > 0 ? EventSwipeUp : EventSwipeDown).Invoke();
    }
}

void EventTouch::OnDestroyed() {
    EventTouchBegan.Clear();
    EventTouchMoved.Clear();
    EventTouchStationary.Clear();
    EventTouchEnded.Clear();
    EventTouchAll.Clear();
    EventTap.Clear();
    EventSwipeLeft.Clear();
    EventSwipeRight.Clear();
    EventSwipeUp.Clear();
    EventSwipeDown.Clear();
}
