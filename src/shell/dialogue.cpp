/*
 * Asks the start-up questions on the console alone and stores the accepted answers as settings.
 * ask_for_number repeats a question until the line is empty or the setter it was given returns
 * true, so each setter holds its own range and changes its setting only on success.
 */
#include "shell/dialogue.h"

#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/program.h"
#include "platform/x87.h"
#include "shell/output.h"
#include "shell/variables.h"
#include "time/interval.h"

#include <cmath>
#include <optional>

namespace {

// The last trial may take twice the time per check, and the clock wraps after a day.
constexpr std::int32_t check_time_limit = hundredths_per_day / 2;

constexpr long double hertz_per_gigahertz = 1e9L;

bool fits_a_single(long double value) {
    constexpr long double rounds_to_overflow = 0x1.ffffffp127L; // half a step above the largest
    return std::fabs(value) < rounds_to_overflow;
}

bool set_check_time(float seconds) {
    // X is also a kernel operand, so its preset must be restored after the questions.
    X = seconds;
    const std::int32_t hundredths = round_saturated(x87::multiply(X, hundredths_per_second));
    // 43199.99 seconds gives 4319999 and passes, while 43200 gives the limit itself and is
    // refused. -0.004 rounds to 0 and passes.
    if (hundredths < 0 || hundredths >= check_time_limit)
        return false;
    CHECKTIME = hundredths;
    return true;
}

bool set_clock(float gigahertz) {
    const long double hertz = x87::multiply(gigahertz, hertz_per_gigahertz);
    // Checked before the cast, whose result is undefined beyond a single's range.
    if (!fits_a_single(hertz))
        return false;
    CPUSPEED = static_cast<float>(hertz);
    return true;
}

bool is_answered(std::string_view question) {
    OUTLN(question);
    INPUTLINE = read_line();
    return !INPUTLINE.empty();
}

void ask_for_number(std::string_view question, bool (*set)(float), std::string_view range) {
    while (is_answered(question)) {
        const std::optional<long double> number = VAL(INPUTLINE);
        // The order matters: the setter sees only a number that exists and fits a single.
        if (number && fits_a_single(*number) && set(static_cast<float>(*number)))
            return;
        // Asking a pipe again would shift the remaining answers.
        if (!keyboard_is_terminal())
            fail(Error::out_of_range, {range});
        OUTLN(range);
    }
}

} // namespace

void ask_for_settings() {
    ask_for_number("Input time of any checking in seconds: (for example: 1)", set_check_time,
                   "the time must be from 0 to 43199.99 seconds");
    ask_for_number("Input speed of your CPU: (for example: 3.066)", set_clock,
                   "the speed must be from -3.4e29 to 3.4e29 GHz");
    if (is_answered("Input name file to output data: "))
        REPORTNAME = INPUTLINE;
}

void wait_for_enter(std::string_view prompt) {
    OUTLN(prompt);
    read_line();
}
