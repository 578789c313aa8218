#include "support/scripted_clock.h"

#include "platform/time_of_day.h"

#include <algorithm>

namespace {

std::int32_t now = 0;
std::vector<std::int32_t> script;
std::size_t readings = 0;

} // namespace

void script_clock(std::int32_t start, const std::vector<std::int32_t>& durations) {
    now = start;
    script = durations;
    readings = 0;
}

TimeOfDay GETTIME() {
    if (readings % 2 == 1)
        now += script[std::min(readings / 2, script.size() - 1)];
    ++readings;
    const auto field = [](int unit, int limit) {
        return static_cast<std::uint16_t>(now / unit % limit);
    };
    return {field(360'000, 24), field(6'000, 60), field(100, 60), field(1, 100)};
}
