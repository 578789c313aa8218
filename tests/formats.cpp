#include "shell/formats.h"
#include "platform/x87.h"
#include "shell/output.h"
#include "support/child.h"
#include "support/control_words.h"

#include <doctest/doctest.h>

#include <span>

namespace {

std::string written(std::uint16_t control_word, const std::function<void()>& write) {
    const Outcome outcome = run(reporting([&] {
        x87::load_control_word(control_word);
        write();
    }));
    CHECK(outcome.report == outcome.console);
    return outcome.console;
}

struct Case {
    float rate;
    std::string to_nearest;
    std::string toward_zero;
};

void check_rates(std::int32_t base, std::span<const Case> cases) {
    for (const Case& row : cases) {
        const auto write = [&] {
            INITK(base);
            WRITECOMPUTERSPEED(row.rate);
        };
        CAPTURE(row.rate);
        CHECK(written(single_to_nearest, write) == row.to_nearest);
        CHECK(written(single_toward_zero, write) == row.toward_zero);
    }
}

const std::string no_form = "error in the program\r\n";

} // namespace

TEST_CASE("each form of a rate ends where its neighbour begins") {
    // Each pair is two adjacent singles.
    // clang-format off
    const Case cases[] = {
        // rate               to nearest           toward zero
        {0,                   " 0.000000000E+00 ", " 0.000000000E+00 "},
        {999'999.9375F,       " 9.999999375E+05 ", " 9.999999375E+05 "},
        {1'000'000,           "1.00 M",            "1.00 M"},
        {9'995'000,           "9.99 M",            "9.99 M"},
        {9'995'001,           "10.0 M",            "10.0 M"},
        {99'950'000,          "99.9 M",            "99.9 M"},
        {99'950'008,          "100 M",             "100 M"},
        {999'499'968,         "999 M",             "999 M"},
        {999'500'032,         "1.00 G",            "1.00 G"},
        {999'499'956'224.0F,  "999 G",             "999 G"},
        {999'500'021'760.0F,  no_form,             no_form},
    };
    // clang-format on
    check_rates(1000, cases);
}

TEST_CASE("the rounding control decides the halves") {
    // clang-format off
    const Case cases[] = {
        // rate        to nearest  toward zero
        {1'125'000,    "1.12 M",   "1.12 M"},
        {1'375'000,    "1.37 M",   "1.37 M"},
        {1'625'000,    "1.63 M",   "1.62 M"},
        {1'875'000,    "1.88 M",   "1.87 M"},
        {1'999'000,    "2.00 M",   "2.00 M"},
        {12'250'000,   "12.3 M",   "12.2 M"},
        {12'750'000,   "12.8 M",   "12.7 M"},
        {122'500'000,  "123 M",    "123 M"},
        {22.44e9F,     "22.4 G",   "22.4 G"},
    };
    // clang-format on
    check_rates(1000, cases);
}

TEST_CASE("with the base 1024 the prefixes are powers of two") {
    // clang-format off
    const Case cases[] = {
        // rate             to nearest           toward zero
        {1'048'575.9375F,   " 1.048575938E+06 ", " 1.048575937E+06 "},
        {0x1p20F,           "1.00 M",            "1.00 M"},
        {999.5F * 0x1p20F,  "0.98 G",            "0.98 G"},
        {1020 * 0x1p20F,    "1.00 G",            "1.00 G"},
        {3.5F * 0x1p30F,    "3.50 G",            "3.50 G"},
        {999.5F * 0x1p30F,  no_form,             no_form},
    };
    // clang-format on
    check_rates(1024, cases);
}

TEST_CASE("a block shows as eight sevenths of its size") {
    const auto write = [] {
        for (const std::int32_t size : {895, 896, 3'584, 57'344, 917'503, 917'504, 3'670'016}) {
            WRITEMEM(size);
            WRITE("|");
        }
    };
    for (const std::uint16_t control_word : {single_to_nearest, single_toward_zero})
        CHECK(written(control_word, write) == "  0 Kb|  1 Kb|  4 Kb| 64 Kb|1023 Kb|  1 Mb|  4 Mb|");
}
