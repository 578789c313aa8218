#include "time/interval.h"
#include "platform/x87.h"
#include "support/child.h"
#include "support/control_words.h"
#include "support/scripted_clock.h"

#include <doctest/doctest.h>

TEST_CASE("an interval may cross midnight, and wraps after a day") {
    const struct {
        std::int32_t start, duration, measured;
    } cases[] = {
        {360'000, 0, 0},   {4'529'678, 366'101, 366'101}, {8'639'990, 20, 20},
        {8'639'999, 1, 1}, {1, 8'639'999, 8'639'999},     {777, 8'640'500, 500},
    };
    for (const auto& row : cases) {
        script_clock(row.start, {row.duration});
        TIME1();
        CHECK(TIME0 == row.start);
        TIME2();
        CHECK(TIME0 == row.measured);
    }
}

TEST_CASE("TIME3 shows the interval in seconds, on the console alone") {
    const Outcome outcome = run(reporting([] {
        x87::load_control_word(single_toward_zero);
        for (const std::int32_t hundredths : {0, 5, 250, 8'639'999}) {
            TIME0 = hundredths;
            TIME3();
        }
    }));
    CHECK(outcome.console == "Program worked 0.00 seconds\r\n"
                             "Program worked 0.05 seconds\r\n"
                             "Program worked 2.50 seconds\r\n"
                             "Program worked 86399.99 seconds\r\n");
    CHECK(outcome.report == "");
}
