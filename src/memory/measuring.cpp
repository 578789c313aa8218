/*
 * Turns the timed trials of a kernel into bytes per second, and prints that speed for each block
 * size.
 */
#include "memory/measuring.h"

#include "platform/console.h"
#include "platform/x87.h"
#include "shell/formats.h"
#include "shell/output.h"
#include "shell/trials.h"

float measure_speed(TPROC2 kernel, std::int32_t& N, std::int32_t MEM) {
    const long double seconds = run_trials(kernel, N, MEM);
    // N is read only after the trials, which leave in it the pass count that belongs to these
    // seconds.
    return static_cast<float>(x87::divide(x87::multiply(MEM, N), seconds));
}

void TEST(TPROC2 kernel, std::int32_t& N, std::int32_t& MEM) {
    // Ten doublings lead from 3,584 to exactly 3,670,016; MEM ends at twice that.
    for (MEM = smallest_block; MEM <= largest_block; MEM *= 2) {
        const float speed = measure_speed(kernel, N, MEM);

        WRITE(result_indent);
        TEXTCOLOR(light_grey);
        WRITE("mem=");
        WRITEMEM(MEM);
        WRITE("  speed=");
        TEXTCOLOR(light_green);
        WRITECOMPUTERSPEED(speed);
        WRITELN("b/s");
    }
}
