// Settings of one interface tween as a record: target rectangle, duration,
// kind, delay, ease, start value and flags. The mission-begin panels keep an
// (empty) list of them; nothing reads it.
#pragma once

#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenDescription.h"
#include "platform/ui/RectTransform.h"

struct TweenAniSettingVal {
    pf::Handle<pf::RectTransform> TargetRectTrans;
    float DrationSec = 1.f;
    pf::TweenDescription::Motion AniType = pf::TweenDescription::Motion::LocalMove;
    float DelaySec = 0.f;
    pf::Ease DoEaseType = pf::Ease::OutQuad;
    pf::Vector3 FromVal{0.f, 0.f, 0.f};
    bool SnappingFlag = false;
    bool RelativeFlag = false;
    bool ISAniComplete = false;
};
