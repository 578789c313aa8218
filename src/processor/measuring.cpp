/*
 * Turns a kernel into a result line. run_trials finds a pass count that outlasts the time per
 * check, measure_rate converts passes and seconds to a rate, and TEST writes it with the clock
 * cycles per hundred units.
 */
#include "processor/measuring.h"

#include "platform/console.h"
#include "platform/numbers.h"
#include "platform/x87.h"
#include "shell/formats.h"
#include "shell/output.h"
#include "shell/trials.h"
#include "shell/variables.h"

namespace {

// The product has a single's precision already. Stored as one, it could overflow for a huge clock.
std::int32_t cycles_per_hundred_units(float rate) {
    // At 3.066 GHz a rate of 1.022 GHz gives 3 cycles a unit, shown as 300%.
    return round_saturated(x87::multiply(x87::divide(CPUSPEED, rate), 100));
}

} // namespace

float measure_rate(TPROC kernel, std::int32_t& N) {
    const long double seconds = run_trials(kernel, N);
    // The product is taken in floating point, since 2^30 passes of 1000 units would overflow 32
    // bits.
    return static_cast<float>(x87::divide(x87::multiply(N, units_per_pass), seconds));
}

void TEST(TPROC kernel, std::string_view label, std::int32_t& N) {
    const float rate = measure_rate(kernel, N);
    const std::int32_t percentage = cycles_per_hundred_units(rate);

    WRITE(result_indent);
    TEXTCOLOR(light_grey);
    WRITE(label);
    TEXTCOLOR(light_green);
    WRITECOMPUTERSPEED(rate);
    WRITE("Hz ");
    TEXTCOLOR(light_cyan);
    WRITE("(");
    WRITELONGINT(percentage);
    WRITELN("%)");
}

void test_sections(std::span<const Section> sections, std::int32_t& N) {
    for (const auto& [heading, measurements] : sections) {
        write_heading(heading);
        for (const auto& [kernel, label] : measurements)
            TEST(kernel, label, N);
    }
}
