// An empty component a scene may hold.
#pragma once

#include "platform/core/Component.h"

class TestJARPlugin : public pf::Component {};
