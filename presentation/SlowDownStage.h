// What the current stage says about slowing a kick down: never in the bonus
// mini-game or a multi-player match, and never in a stage whose row asks for a
// ring colour (the ring hit test wants the ball at full speed). Read from the
// play-state hub and its mission holder; without a hub nothing slows down.
#pragma once

// Outside the bonus mini-game and multi-player matches.
bool SlowDownModeAllowed();
// That, and the row asks for no ring colour.
bool SlowDownStageAllowed();
