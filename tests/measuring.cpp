// The two measuring routines under a scripted clock.

#include "processor/measuring.h"
#include "memory/measuring.h"
#include "platform/x87.h"
#include "shell/formats.h"
#include "shell/variables.h"
#include "support/child.h"
#include "support/control_words.h"
#include "support/scripted_clock.h"

#include <doctest/doctest.h>

#include <cstdio>

namespace {

// These two tell on standard error how they were called.
void kernel(std::int32_t passes) {
    std::fprintf(stderr, "%d ", passes);
}

void memory_kernel(std::int32_t passes, std::int32_t block_size) {
    std::fprintf(stderr, "%dx%d ", passes, block_size);
}

// So many trials too short for the clock, and then the given ones.
std::vector<std::int32_t> after_short_trials(std::size_t count, std::vector<std::int32_t> trials) {
    trials.insert(trials.begin(), count, 0);
    return trials;
}

struct Setting {
    std::vector<std::int32_t> trials;
    std::int32_t check_time = 100;
    float clock = 3'065'999'872.0F;
    std::uint16_t control_word = single_to_nearest;
};

Outcome under(const Setting& setting, const std::function<void()>& measure) {
    return run(reporting([&] {
        script_clock(8'639'950, setting.trials);
        CHECKTIME = setting.check_time;
        CPUSPEED = setting.clock;
        x87::load_control_word(setting.control_word);
        measure();
    }));
}

void test_kernel() {
    std::int32_t N = 99;
    INITK(1000);
    TEST(kernel, "k: ", N);
    std::fprintf(stderr, "N=%d", N);
}

void test_memory_kernel() {
    std::int32_t N = 99;
    std::int32_t MEM = 99;
    INITK(1024);
    TEST(memory_kernel, N, MEM);
}

} // namespace

TEST_CASE("the count doubles until a trial is longer than the time per check") {
    const struct {
        Setting setting;
        std::string last_calls, result;
    } cases[] = {
        {{{125}}, "1 N=1", " 8.000000000E+02 Hz (383249984%)"},
        {{{50, 100, 101}}, "1 2 4 N=4", " 3.960395996E+03 Hz (77416496%)"},
        {{{0, 0, 0, 1}, 0}, "1 2 4 8 N=8", " 8.000000000E+05 Hz (383250%)"},
        {{after_short_trials(22, {137})}, " 4194304 N=4194304", "3.06 GHz (100%)"},
        // The count can go no further, however short the trial.
        {{after_short_trials(30, {5000}), 6000}, " 1073741824 N=1073741824", "21.5 GHz (14%)"},
        {{{0}}, " 536870912 1073741824 N=1073741824", "error in the program\r\nHz (0%)"},
    };
    for (const auto& row : cases) {
        const Outcome outcome = under(row.setting, test_kernel);
        CHECK(outcome.report == "      k: " + row.result + "\r\n");
        CAPTURE(outcome.errors);
        CHECK(outcome.errors.starts_with("1 "));
        CHECK(outcome.errors.ends_with(row.last_calls));
    }
}

TEST_CASE("the percentage takes ties to even, and stops at the ends of its range") {
    // The rate is 1000 a second, so the percentage is a tenth of the clock.
    // clang-format off
    const struct {
        float clock;
        std::string to_nearest, toward_zero;
    } cases[] = {
        {1125,              "112",         "112"},
        {1375,              "138",         "138"},
        {1015,              "102",         "101"},
        {-1375,             "-138",        "-138"},
        {0,                 "0",           "0"},
        {-4,                "0",           "0"},
        {21'474'836'480.0F, "2147483647",  "2147483520"},
        {-3e10F,            "-2147483648", "-2147483648"},
    };
    // clang-format on
    for (const auto& row : cases) {
        const auto line = [&](std::uint16_t control_word) {
            return under({{100}, 0, row.clock, control_word}, test_kernel).report;
        };
        const std::string start = "      k:  1.000000000E+03 Hz (";
        CHECK(line(single_to_nearest) == start + row.to_nearest + "%)\r\n");
        CHECK(line(single_toward_zero) == start + row.toward_zero + "%)\r\n");
    }
}

TEST_CASE("the fastest clock over the slowest kernel raises no exception") {
    CHECK(under({{8'639'999}, 0, 3.4e38F}, test_kernel).report.ends_with("(2147483647%)\r\n"));
}

TEST_CASE("every block size starts again at one pass") {
    const Outcome outcome = under({{100, 200, 101, 0, 0, 200}}, test_memory_kernel);
    CHECK(outcome.errors == "1x3584 2x3584 1x7168 1x14336 2x14336 4x14336 1x28672 1x57344 1x114688 "
                            "1x229376 1x458752 1x917504 1x1835008 1x3670016 ");
    CHECK(outcome.report.starts_with("      mem=  4 Kb  speed= 3.584000000E+03 b/s\r\n"));
    CHECK(outcome.report.ends_with("      mem=  4 Mb  speed=1.75 Mb/s\r\n"));
}

TEST_CASE("the speed comes from the last trial") {
    const struct {
        Setting setting;
        std::string speed;
    } cases[] = {
        {{after_short_trials(21, {200})}, "3.50 G"},
        {{after_short_trials(30, {5000, 6001}), 6000}, "71.7 G"},
        {{.trials = {100, 110}, .control_word = single_to_nearest}, " 6.516363281E+03 "},
        {{.trials = {100, 110}, .control_word = single_toward_zero}, " 6.516363770E+03 "},
    };
    for (const auto& row : cases) {
        const std::string report = under(row.setting, test_memory_kernel).report;
        CHECK(report.substr(0, report.find("b/s\r\n")) == "      mem=  4 Kb  speed=" + row.speed);
    }
}
