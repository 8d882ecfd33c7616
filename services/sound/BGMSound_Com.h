// An empty component a scene may hold.
#pragma once

#include "platform/core/Component.h"

class BGMSound_Com : public pf::Component {};
