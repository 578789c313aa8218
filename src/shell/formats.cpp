/*
 * Formats rates and block sizes and sends them through WRITE. INITK has to run before a rate is
 * written, because both prefixes are found by dividing by K and KK.
 */
#include "shell/formats.h"

#include "platform/numbers.h"
#include "platform/x87.h"
#include "shell/output.h"

std::int32_t K = 0;
std::int32_t KK = 0;

namespace {

// Each limit stands where the finer form would round up to a fourth digit.
constexpr long double two_decimals_limit = 9.995L;
constexpr long double one_decimal_limit = 99.95L;
// From 999.5 on, a value would round to 1000, so the next prefix takes over: 999.5 M appears as
// 1.00 G.
constexpr long double prefix_limit = 999.5L;

constexpr long double block_share = 0.875L;
constexpr std::int32_t bytes_per_kb = 1024;
constexpr std::int32_t bytes_per_mb = 1024 * 1024;

// Gives 9.99 for 9.994, 10.0 for 9.996 and 100 for 99.96.
ShortString three_digits(float value) {
    if (value < two_decimals_limit)
        return fixed_text(value, 2);
    return fixed_text(value, value < one_decimal_limit ? 1 : 0);
}

} // namespace

void INITK(std::int32_t base) {
    K = base;
    KK = base * base;
}

void WRITECOMPUTERSPEED(float rate) {
    const auto mega = static_cast<float>(x87::divide(rate, KK));
    const auto giga = static_cast<float>(x87::divide(mega, K));
    if (rate < static_cast<long double>(KK))
        WRITE(scientific_text(rate) + " ");
    else if (mega < prefix_limit)
        WRITE(three_digits(mega) + " M");
    else if (giga < prefix_limit)
        WRITE(three_digits(giga) + " G");
    else
        WRITELN("error in the program");
}

void WRITEMEM(std::int32_t block_size) {
    // A block of 7168 bytes has a nominal size of 8192 and shows as 8 Kb; 917504 gives exactly
    // 1048576 and shows as 1 Mb.
    const std::int64_t nominal = ROUND(x87::divide(block_size, block_share));
    const bool in_kb = nominal < bytes_per_mb;
    const std::int64_t count = nominal / (in_kb ? bytes_per_kb : bytes_per_mb);
    WRITE(right_aligned(integer_text(count), 3) + (in_kb ? " Kb" : " Mb"));
}
