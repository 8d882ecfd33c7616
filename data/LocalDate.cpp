/*
 * Converts between ticks and dates through a day count split into 400-year cycles, with years
 * starting on 1 March so that the leap day comes last.
 */
#include "data/LocalDate.h"

namespace {
// Days between 0001-01-01 and 1970-01-01.
constexpr std::int64_t kEpochDays = 719162;
} // namespace

int YmdFromTicks(std::int64_t ticks) {
    if (ticks < 0) return -1;
    // Civil date from a day count (days since 1970-01-01), era-based.
    std::int64_t z = ticks / kTicksPerDay - kEpochDays + 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t y = yoe + era * 400;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March = 0. Ticks 0 gives doy 306, so mp is 10, d is 1, m is 1 and the year
    // steps from 0 to 1: 10101.
    std::int64_t mp = (5 * doy + 2) / 153;
    std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) ++y;
    return static_cast<int>(y * 10000 + m * 100 + d);
}

// The day is not checked against the month: 30 February 2023 runs on to 2 March.
std::int64_t TicksFromYmd(int year, int month, int day) {
    std::int64_t y = month <= 2 ? year - 1 : year;
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    std::int64_t mp = month > 2 ? month - 3 : month + 9;
    std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    std::int64_t days = era * 146097 + doe - 719468 + kEpochDays;
    return days * kTicksPerDay;
}
