/*
 * Shifts the system time by the zone's current offset to get local ticks.
 */
#include "platform/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace pf {

std::int64_t SystemLocalNowTicks() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::int64_t offset = local.tm_gmtoff; // seconds east of UTC
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    // One microsecond is 10 ticks, so an offset of 3600 s adds 36,000,000,000 ticks.
    return kUnixEpochTicks + (sinceEpoch + offset * 1'000'000) * 10;
}

} // namespace pf
