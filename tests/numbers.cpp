#include "platform/numbers.h"
#include "platform/x87.h"
#include "support/control_words.h"

#include <doctest/doctest.h>

#include <string>

TEST_CASE("VAL reads the whole text as one number") {
    const struct {
        std::string text;
        long double value;
    } cases[] = {
        {"1", 1},       {"+1", 1},        {"-2.5", -2.5L},   {" \t 7", 7},
        {"5.", 5},      {".5", 0.5L},     {"1E1", 10},       {"1e+2", 100},
        {"1e-1", 0.1L}, {"007e002", 700}, {"3.066", 3.066L}, {"18446744073709551615", 0x1p64L - 1},
    };
    for (const auto& row : cases) {
        CAPTURE(row.text);
        CHECK(VAL(row.text) == row.value);
    }
}

TEST_CASE("VAL gives 0 for anything else") {
    for (const std::string text : {"", " ", ".", "-", "+-1", "- 1", "1 ", "1e", "1e+", "e1", "abc",
                                   "1.2.3", "3,066", "0x10", "inf", "1e1.5", "1e99999x"}) {
        CAPTURE(text);
        CHECK(VAL(text) == 0);
    }
}

TEST_CASE("VAL has no value for a number that overflows, and raises nothing") {
    const x87::ScopedControlWord trapping(x87::start_word);
    CHECK(VAL("1e4932") > 0.99e4932L);
    const std::string too_large[] = {"2e4932", "-1e4933", "1e4294967296",
                                     "1e" + std::string(253, '9')};
    for (const std::string& text : too_large) {
        CAPTURE(text);
        CHECK_FALSE(VAL(text).has_value());
    }
}

TEST_CASE("ROUND takes ties to even, and leaves the control word that it found") {
    const x87::ScopedControlWord truncating(single_toward_zero);
    CHECK(ROUND(100.5L) == 100);
    CHECK(ROUND(101.5L) == 102);
    CHECK(ROUND(-0.75L) == -1);
    CHECK(ROUND(1'099'511'627'776.75L) == 1'099'511'627'777);
    CHECK((x87::control_word() & defined_bits) == single_toward_zero);
}

TEST_CASE("the scientific form ends in the digits of single-precision steps") {
    const x87::ScopedControlWord single(single_to_nearest);
    CHECK(std::string(scientific_text(3.066F)) == " 3.065999984E+00");
    CHECK(std::string(scientific_text(-5)) == "-5.000000000E+00");
    CHECK(std::string(scientific_text(0.0625F)) == " 6.250000000E-02");
}
