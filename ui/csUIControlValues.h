// Values of the play layer's enumerations that the screen flows compare with
// (eMode, eModeInMission, eCam), as the hooks pass them.
#pragma once

namespace ui_values {

inline constexpr int kModeShoot = 0;
inline constexpr int kModeBonus = 1;
inline constexpr int kModeTimeAttack = 2;
inline constexpr int kModeArcade = 3;
inline constexpr int kModeNotMiss = 4;
inline constexpr int kModeMission = 5;

inline constexpr int kMissionArcade = 1;
inline constexpr int kMissionTimeAttack = 2;
inline constexpr int kMissionNotMiss = 3;
inline constexpr int kMissionBonus = 4;
inline constexpr int kMissionMulti = 5;

inline constexpr int kCamBegin = 0;
inline constexpr int kCamRoom = 1;
inline constexpr int kCamPlayer = 2;
inline constexpr int kCamBall = 3;
inline constexpr int kCamStadium = 4;

} // namespace ui_values
