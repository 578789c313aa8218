/*
 * Converts between decimal text, integers and reals, with the real arithmetic done step by step on
 * the x87. Reading splits the text into its parts, gathers the digits into one whole number and
 * then scales it by powers of ten. Writing goes the other way: rounded_digits yields the digits as
 * one integer, and with_point puts the decimal point back in.
 */
#include "platform/numbers.h"

#include "platform/x87.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr int significant_digits = 10;
// The first power of ten beyond long double. VAL's test against it also bounds the loop in
// power_of_ten.
constexpr int overflowing_exponent = std::numeric_limits<long double>::max_exponent10 + 1;

// The next three take what they match off the front of the text.
bool take_one_of(std::string_view& text, std::string_view characters) {
    if (text.empty() || characters.find(text.front()) == std::string_view::npos)
        return false;
    text.remove_prefix(1);
    return true;
}

std::string_view take_run_of(std::string_view& text, std::string_view characters) {
    // If all of the text matches, the search gives npos and substr takes everything; no match
    // gives an empty run.
    const std::string_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

bool take_sign_is_minus(std::string_view& text) {
    // At most one sign goes: in "+-5" the minus stays behind and makes the numeral malformed.
    return !take_one_of(text, "+") && take_one_of(text, "-");
}

struct Numeral {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
    bool negative_exponent = false;
    std::string_view exponent;
};

// Splits "-12.5E+3" into minus, "12", "5" and "3". Digits may be missing on one side of the point
// but not on both, and anything left over, even a blank, is malformed. The parts are views into
// the text, which must outlive them.
std::optional<Numeral> split_numeral(std::string_view text) {
    constexpr std::string_view digits = "0123456789";
    Numeral numeral;
    take_run_of(text, " \t");
    numeral.negative = take_sign_is_minus(text);
    numeral.whole = take_run_of(text, digits);
    if (take_one_of(text, "."))
        numeral.fraction = take_run_of(text, digits);
    if (numeral.whole.empty() && numeral.fraction.empty())
        return std::nullopt;
    if (take_one_of(text, "Ee")) {
        numeral.negative_exponent = take_sign_is_minus(text);
        numeral.exponent = take_run_of(text, digits);
        if (numeral.exponent.empty())
            return std::nullopt;
    }
    if (!text.empty())
        return std::nullopt;
    return numeral;
}

long double append_digits(long double value, std::string_view digits) {
    for (const char digit : digits)
        value = x87::add(x87::multiply(value, 10), digit - '0');
    return value;
}

long double power_of_ten(int exponent) {
    long double power = 1;
    // At extended precision the products are exact up to 10^27.
    for (int step = 0; step < exponent; ++step)
        power = x87::multiply(power, 10);
    return power;
}

// Takes the integer part off the value. The fraction that stays behind is exact.
std::int64_t take_whole(long double& value) {
    const auto whole = static_cast<std::int64_t>(value);
    value = x87::add(value, -static_cast<long double>(whole));
    return whole;
}

// The value's digits down to the last decimal, read as one integer, in which a digit that comes
// out as 10 carries by itself.
std::int64_t rounded_digits(long double value, int decimals) {
    const long double half_a_step = x87::divide(0.5L, power_of_ten(decimals));
    std::int64_t digits = take_whole(value);
    // A smaller fraction shows as zeros with or without the half step. For 2.996 with 2 decimals,
    // 0.996 + 0.005 carries into the whole part, and the digits become 300.
    if (value >= half_a_step)
        value = x87::add(value, half_a_step);
    digits += take_whole(value);
    for (int decimal = 0; decimal < decimals; ++decimal) {
        value = x87::multiply(value, 10);
        digits = digits * 10 + take_whole(value);
    }
    return digits;
}

ShortString padded(std::string_view text, std::size_t width, char filler) {
    ShortString padding;
    for (std::size_t length = text.size(); length < width; ++length)
        padding += filler;
    return padding + text;
}

ShortString with_point(std::int64_t digits, int decimals) {
    // The zeros guarantee a digit before the point: 5 with 2 decimals becomes "005", then "0.05".
    const ShortString text = padded(integer_text(digits), decimals + 1, '0');
    if (decimals == 0)
        return text;
    const std::size_t point = text.view().size() - decimals;
    return ShortString(text.view().substr(0, point)) + "." + text.view().substr(point);
}

} // namespace

std::optional<long double> VAL(std::string_view text) {
    const std::optional<Numeral> numeral = split_numeral(text);
    if (!numeral)
        return 0;

    // With exceptions masked, an overflow gives an infinity for the isfinite test below instead of
    // a trap.
    const x87::ScopedControlWord no_traps(x87::start_word | x87::exception_masks);
    // Kept as a real until it is known to be small, since a long run of exponent digits would not
    // fit an int.
    const long double exponent = append_digits(0, numeral->exponent);
    if (exponent >= overflowing_exponent)
        return std::nullopt;
    const long double scale = power_of_ten(static_cast<int>(exponent));

    // "1.25" is gathered as 125 and divided by 100 once, which avoids adding up inexact tenths and
    // hundredths.
    long double value = append_digits(append_digits(0, numeral->whole), numeral->fraction);
    value = x87::divide(value, power_of_ten(static_cast<int>(numeral->fraction.size())));
    value = numeral->negative_exponent ? x87::divide(value, scale) : x87::multiply(value, scale);
    if (!std::isfinite(value))
        return std::nullopt;
    return numeral->negative ? -value : value;
}

std::int64_t ROUND(long double value) {
    const x87::ScopedControlWord to_nearest(x87::start_word);
    std::int64_t nearest = 0;
    // fistpll rounds as the control word says, hence the change above, and pops the value, hence
    // the clobber. 2.5 gives 2 and 3.5 gives 4.
    asm volatile("fistpll %0" : "=m"(nearest) : "t"(value) : "st");
    return nearest;
}

std::int32_t round_saturated(long double value) {
    constexpr long double limit = 0x1p31L; // exact at every precision
    // The upper limit is one more than an int32_t holds, so the min below brings 2^31 down to
    // 2147483647.
    const std::int64_t nearest = ROUND(std::clamp(value, -limit, limit));
    return static_cast<std::int32_t>(std::min<std::int64_t>(nearest, INT32_MAX));
}

ShortString integer_text(std::int64_t value) {
    // The longest value sets the size, so to_chars cannot run out of room.
    std::array<char, sizeof "-9223372036854775808"> text{};
    const char* const end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return ShortString({text.data(), end});
}

ShortString right_aligned(std::string_view text, std::size_t width) {
    return padded(text, width, ' ');
}

ShortString fixed_text(long double value, int decimals) {
    return with_point(rounded_digits(value, decimals), decimals);
}

ShortString scientific_text(float value) {
    // Every scaling rounds, so only a magnitude that has no units digit among its ten is scaled.
    long double magnitude = std::fabs(value);
    int exponent = 0;
    // Zero is let through unscaled, as no multiplication would ever bring it to 1.
    for (; magnitude != 0 && magnitude < 1; --exponent)
        magnitude = x87::multiply(magnitude, 10);
    for (; magnitude >= 1e10L; ++exponent)
        magnitude = x87::divide(magnitude, 10);

    // Each whole digit beyond the first takes the place of a decimal and raises the exponent.
    // 125000 keeps 4 decimals and gets exponent 5; its digits 1250000000 then read as 1.250000000.
    int decimals = significant_digits - 1;
    for (auto whole = static_cast<std::int64_t>(magnitude); whole >= 10; whole /= 10) {
        --decimals;
        ++exponent;
    }
    return ShortString(value < 0 ? "-" : " ") +
           with_point(rounded_digits(magnitude, decimals), significant_digits - 1) +
           (exponent < 0 ? "E-" : "E+") + padded(integer_text(std::abs(exponent)), 2, '0');
}
