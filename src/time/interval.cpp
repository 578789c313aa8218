/*
 * Times work with a single variable: TIME1 puts the start stamp in TIME0 and TIME2 replaces it
 * with the difference, so each TIME2 needs a fresh TIME1 before it.
 */
#include "time/interval.h"

#include "platform/console.h"
#include "platform/numbers.h"
#include "platform/time_of_day.h"
#include "platform/x87.h"

std::int32_t TIME0 = 0;

std::int32_t SUPERGETTIME() {
    const TimeOfDay now = GETTIME();
    return now.hour * hundredths_per_hour + now.minute * hundredths_per_minute +
           now.second * hundredths_per_second + now.hundredths;
}

void TIME1() {
    TIME0 = SUPERGETTIME();
}

void TIME2() {
    const std::int32_t elapsed = SUPERGETTIME() - TIME0;
    // A start at 8639990 and an end at 5 give -8639985, which becomes 15 hundredths.
    TIME0 = elapsed < 0 ? elapsed + hundredths_per_day : elapsed;
}

void TIME3() {
    // Single precision would lose the last hundredth of a long interval.
    const x87::ScopedControlWord extended(x87::start_word);
    write_console("Program worked ");
    write_console(fixed_text(x87::divide(TIME0, hundredths_per_second), 2));
    write_console(" seconds");
    write_console(line_end);
}
