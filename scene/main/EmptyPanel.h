// Holds a slot of the screen-flow controller's table until the screen of that
// slot is built: the panel object is there to be shown and hidden, and does
// nothing else.
#pragma once

#include "platform/core/Component.h"

namespace scene {

class EmptyPanel : public pf::Component {};

} // namespace scene
