// The time of day, in UTC. It never steps, whatever is done to the system clock during a run.
#pragma once

#include <cstdint>

struct TimeOfDay {
    std::uint16_t hour;
    std::uint16_t minute;
    std::uint16_t second;
    std::uint16_t hundredths;
};

TimeOfDay GETTIME();
