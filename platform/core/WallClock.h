// The local date and time, as ticks of 100 ns since 1 January of year 1. The
// engine reads it through a replaceable source so tests can set the day.
#pragma once

#include <cstdint>
#include <functional>

namespace pf {

// Ticks of 1970-01-01T00:00:00.
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;

using WallClockSource = std::function<std::int64_t()>;

// The system clock in the local time zone.
std::int64_t SystemLocalNowTicks();

} // namespace pf
