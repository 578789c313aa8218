// Sets each figure of the program's own measuring code against a timing of the same kernel, with
// the same passes, by the nanosecond clock.

#include "fpu/driver.h"
#include "memory/buffer.h"
#include "memory/driver.h"
#include "platform/x87.h"
#include "processor/driver.h"
#include "shell/variables.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The widest deviation, either way, that summarise still counts as close.
constexpr double tolerance_in_percent = 3;

// One line of the comparison; percent has no sign, so a figure too high and one too low weigh
// alike.
struct Deviation {
    double percent;
    std::string name;
};

std::vector<Deviation> deviations;

// Cuts a label down to its name. The search for the colon runs from the end, so "y:=x: " keeps its
// inner one and gives "y:=x".
std::string bare(std::string_view label) {
    const std::size_t start = label.find_first_not_of(' ');
    return std::string(label.substr(start, label.rfind(':') - start));
}

void compare(const std::string& name, float figure, std::int64_t units, const auto& run_kernel) {
    const auto start = std::chrono::steady_clock::now();
    run_kernel();
    const auto end = std::chrono::steady_clock::now();

    // The FPU group can leave the x87 rounding toward zero. The control word changes only after
    // the second clock reading, so the kernel still runs under the one it was measured with.
    const x87::ScopedControlWord extended(x87::start_word);
    const double reference =
        static_cast<double>(units) / std::chrono::duration<double>(end - start).count();
    const double ratio = figure / reference;
    deviations.push_back({std::abs(ratio - 1) * 100, name});
    std::printf("%-56s %10.3e %10.3e %7.4f\n", name.c_str(), figure, reference, ratio);
    std::fflush(stdout);
}

void compare_rates(std::span<const Section> sections) {
    for (const Section& section : sections) {
        for (const Measurement& measurement : section.measurements) {
            std::int32_t N = 0;
            const float rate = measure_rate(measurement.kernel, N);
            // N now holds the pass count that measure_rate left, so the reference run repeats the
            // same work.
            compare(bare(measurement.label), rate, std::int64_t{N} * units_per_pass,
                    [&] { measurement.kernel(N); });
        }
    }
}

void compare_speeds() {
    make_buffer_resident();
    for (const MemorySection& section : memory_sections) {
        for (const std::int32_t size : {smallest_block, largest_block}) {
            std::int32_t N = 0;
            const float speed = measure_speed(section.kernel, N, size);
            // The product needs 64 bits: at the largest block, 586 passes already exceed 2^31
            // bytes.
            compare(bare(section.heading) + ", " + std::to_string(size), speed,
                    std::int64_t{N} * size, [&] { section.kernel(N, size); });
        }
    }
}

// Needs at least one recorded deviation. Sorting comes first, since both the median and the worst
// line are read by position.
void summarise() {
    const x87::ScopedControlWord extended(x87::start_word);
    std::ranges::sort(deviations, {}, &Deviation::percent);
    const std::size_t count = deviations.size();
    // With 5 lines both indexes are 2; with 6 they are 2 and 3, the middle pair.
    const double median = (deviations[(count - 1) / 2].percent + deviations[count / 2].percent) / 2;
    const auto close = std::ranges::count_if(
        deviations, [](const Deviation& line) { return line.percent <= tolerance_in_percent; });
    std::printf("\nmedian deviation  %.2f%%\n", median);
    std::printf("worst deviation   %.2f%% (%s)\n", deviations.back().percent,
                deviations.back().name.c_str());
    std::printf("within %.0f%%         %td of %zu\n", tolerance_in_percent, close, count);
}

} // namespace

int main() {
    // The kernels get the x87 and the operands that they have in a real run.
    x87::load_control_word(x87::start_word);
    SETEXACTLYSINGLE();
    preset_operands();

    std::printf("%-56s %10s %10s %7s\n", "units or bytes a second", "opmeter", "reference",
                "ratio");
    compare_rates(processor_sections);
    compare_rates(fpu_sections);
    compare_speeds();
    summarise();
}
