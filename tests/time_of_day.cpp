#include "time/interval.h"

#include <doctest/doctest.h>

#include <chrono>
#include <thread>

using namespace std::chrono;

TEST_CASE("the real clock starts at the time of day") {
    const auto wall_clock = [] { return system_clock::now().time_since_epoch() / 10ms; };
    const auto before = wall_clock();
    const std::int32_t reading = SUPERGETTIME();
    const auto after = wall_clock();
    CHECK((reading - before % 8'640'000 + 8'640'000) % 8'640'000 <= after - before + 1);
}

// Both bounds hold however slow the machine is.
TEST_CASE("the real clock counts hundredths") {
    const auto before = steady_clock::now();
    TIME1();
    std::this_thread::sleep_for(50ms);
    TIME2();
    CHECK(TIME0 >= 5);
    CHECK(TIME0 <= (steady_clock::now() - before) / 10ms + 1);
}
