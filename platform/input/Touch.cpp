/*
 * Turns a touch phase into its enumerator's name, a string literal the caller must not free.
 */
#include "platform/input/Touch.h"

namespace pf {

const char* ToString(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began:
        return "Began";
    case TouchPhase::Moved:
        return "Moved";
    case TouchPhase::Stationary:
        return "Stationary";
    case TouchPhase::Ended:
        return "Ended";
    case TouchPhase::Cancelled:
        return "Cancelled";
    }
    // Reached only by a value outside the five enumerators, so the result is never null.
    return "?";
}

} // namespace pf
