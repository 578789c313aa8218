/*
 * Reads the wall clock once, on the first call, and from then on adds the steady time that has
 * passed since, so later calls never look at the system clock again.
 */
#include "platform/time_of_day.h"

#include <chrono>
#include <ratio>

TimeOfDay GETTIME() {
    using namespace std::chrono;
    using Hundredths = duration<std::int64_t, std::centi>;

    static const auto wall_start = system_clock::now().time_since_epoch();
    static const auto steady_start = steady_clock::now();

    const auto now = floor<Hundredths>(wall_start + (steady_clock::now() - steady_start));
    // Taking off the whole days leaves the time since midnight.
    const hh_mm_ss time(now - floor<days>(now));
    return {
        .hour = static_cast<std::uint16_t>(time.hours().count()),
        .minute = static_cast<std::uint16_t>(time.minutes().count()),
        .second = static_cast<std::uint16_t>(time.seconds().count()),
        .hundredths = static_cast<std::uint16_t>(time.subseconds().count()),
    };
}
