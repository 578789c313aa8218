// The measuring protocol of all three test groups.
#pragma once

#include "platform/x87.h"
#include "shell/variables.h"
#include "time/interval.h"

#include <algorithm>
#include <cstdint>

// Twice as many would not fit the count.
constexpr std::int32_t most_passes = 1 << 30;

// Doubles the passes, from 1, until a trial lasts longer than the time per check. Returns the
// seconds of that trial and leaves its passes in N. The arguments follow N in the kernel's call.
template <typename Kernel, typename... Arguments>
long double run_trials(Kernel kernel, std::int32_t& N, Arguments... arguments) {
    for (N = 1;; N *= 2) {
        TIME1();
        kernel(N, arguments...);
        TIME2();
        if (TIME0 > CHECKTIME || N == most_passes)
            break;
    }
    // The trial with the most passes counts even if the clock has not moved.
    return x87::divide(std::max(TIME0, 1), hundredths_per_second);
}
