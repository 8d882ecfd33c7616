// A gesture reader over the first finger: phase events, a tap for a release
// without a move, a swipe for a release after a fast enough last move, and
// multi-touch begin and end while kicking is allowed. One instance, made on
// first use on its own scene object.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

class EventTouch : public pf::Component {
public:
    static inline pf::Handle<EventTouch> m_Share;
    static EventTouch* share();

    pf::Vector2 _touchPosition;
    pf::Vector2 _touchDeltaPosition;
    pf::Vector2 _touchStartPosition;
    float _touchStartTime = 0.f;
    float _touchDeltaTime = 0.f;
    pf::Vector2 _lastMoveSpeed;
    bool _isMoved = false;
    bool _isMultiTouch = false;
    float _touchThresHold = 50.f;
    float _minSwipeDistance = 0.1f;
    float _screenDiagonalSize = 0.f;
    float _minSwipeDistancePixels = 0.f;

    pf::Event<const pf::Touch&> EventTouchBegan;
    pf::Event<const pf::Touch&> EventTouchMoved;
    pf::Event<const pf::Touch&> EventTouchStationary;
    pf::Event<const pf::Touch&> EventTouchEnded;
    pf::Event<const pf::Touch&> EventTouchAll;
    pf::Event<> EventTap;
    pf::Event<> EventSwipeLeft;
    pf::Event<> EventSwipeRight;
    pf::Event<> EventSwipeUp;
    pf::Event<> EventSwipeDown;
    pf::Event<> EventMultiTouchBegan;
    pf::Event<> EventMultiTouchEnded;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    bool CanMultiTouch() const;
    void Released();
};
