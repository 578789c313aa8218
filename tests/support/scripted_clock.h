// Takes the place of the platform's GETTIME in the tests that link it.
#pragma once

#include <cstdint>
#include <vector>

// Sets the clock, in hundredths since some midnight. From there it moves only between the two
// readings of an interval: by each duration in turn, and then by the last one over and over.
void script_clock(std::int32_t start, const std::vector<std::int32_t>& durations);
