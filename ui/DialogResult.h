// What a message dialog reports to its completion callback.
#pragma once

#include "platform/core/Delegate.h"

enum class DialogResult { Yes = 0, No = 1, OK = 2, Cancel = 3, Abort = 4, Retry = 5, Ignore = 6, MAX = 7 };

// A dialog's completion callback; bound to a component, it never runs after
// that component is gone.
using DialogCallFN = pf::Delegate<void(DialogResult)>;
