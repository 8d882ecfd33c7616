/*
 * Compares a distance with radii divided by the tile scale, smallest first, so the innermost ring
 * containing it wins.
 */
#include "play/targets/TargetHits.h"

namespace targets {

eTarget RingHitAt(float distance, float tile) {
    // At tile 2 this limit is 0.1776, so a distance of 0.2 is Red.
    if (distance < kRingCentreRadius / tile) return eTarget::Yellow;
    if (distance < kRingMiddleRadius / tile) return eTarget::Red;
    if (distance < kRingOuterRadius / tile) return eTarget::Blue;
    return eTarget::None;
}

eTarget IconHitAt(float distance, float tile) {
    return distance < kIconRadius / tile ? eTarget::Yellow : eTarget::None;
}

} // namespace targets
