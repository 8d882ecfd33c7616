// The ring target's choices for a turn, from the mission row: whether it
// shows, its tile scale, speed and drift ends, and how its colour and blink
// overlay show the ring the stage asks for. Plain functions over the row and
// the engine's random source, in the order the draws are made.
#pragma once

#include "platform/math/Random.h"
#include "platform/math/Vector2.h"
#include "play/eMisCSV.h"

#include <array>

namespace targets {

// Whether the ring shows this turn: one draw r in 0..99; a multi-mode row
// shows it when r < 30, any other row when its ModeTargetPesent > r.
bool RollRingShows(const MissionRowValues& row, pf::Random& random);

struct RingStart {
    float tile = 1.f;
    float incDelt = 0.f;
    pf::Vector2 resultMax;
    float minNormalX = 0.2f, minNormalY = 0.5f, maxNormalX = 0.8f, maxNormalY = 0.5f;
};

// Scale, speed and drift ends of a fresh start. `row` may be null (no stage
// loaded: a still ring of a scale from the pair, or 0.5..1.5 without one);
// `scale` is the row's target-scale pair (ignored in a multi-mode row).
RingStart PlanRingStart(const MissionRowValues* row, const std::array<float, 2>* scale, pf::Random& random);

// The drift ends from the row's box values cMin, cMax (already scaled) for a
// tile scale. The far end divides by the right-top offset's x, which is 0 at
// one tile scale: it then falls back to that offset (the goal's right edge).
void RingPathEnds(RingStart& s, const pf::Vector2& cMin, const pf::Vector2& cMax);

// Whether the ring takes its blink colour: the row asks for blue, red or yellow.
bool RingUsesBlinkColour(int modeTarget);

enum class BlinkPicture { YellowOnly, RedOnly, BlueOnly, Alpha };
struct BlinkLook {
    bool shown = false;
    BlinkPicture picture = BlinkPicture::Alpha;
};
// The overlay for the row's ModeTarget: hidden for `empty`, the one ring
// drawn for a colour, the whole picture for `none` (or anything else).
BlinkLook BlinkFor(int modeTarget);

} // namespace targets
