// The goal judge's notifications: the shot-finished event (goal flag and
// area, raised once per kick) and the goal details raised just before it.
#pragma once

#include "platform/core/Delegate.h"
#include "platform/core/Event.h"
#include "play/Area.h"
#include "play/eBonusMode.h"
#include "play/eTarget.h"

using GoalEvent = pf::Delegate<void(bool, Area)>;
// Goal area, post area, ring hit, bonus-icon hit, bonus-icon kind.
using GoalDetailEvent = pf::Delegate<void(Area, Area, eTarget, eTarget, eBonusMode)>;

using GoalFinishEvent = pf::Event<bool, Area>;
using GoalDetailFinishEvent = pf::Event<Area, Area, eTarget, eTarget, eBonusMode>;
