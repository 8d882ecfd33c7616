// A component effect templates carry that does nothing.
#pragma once

#include "platform/core/Component.h"

class PEDestoryTimed : public pf::Component {};
