// Local calendar dates from date-time ticks (100 ns since 1 January of year 1,
// proleptic Gregorian), as the saved records keep them.
#pragma once

#include <cstdint>

inline constexpr std::int64_t kTicksPerDay = 864'000'000'000LL;

// year * 10000 + month * 100 + day; -1 for a negative tick count.
int YmdFromTicks(std::int64_t ticks);
// Ticks of midnight of a date (for tests and tools).
std::int64_t TicksFromYmd(int year, int month, int day);
