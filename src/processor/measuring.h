// The measuring routine of the processor and FPU groups. N is the driver's repeat count; a
// measurement leaves in it the count of its last trial.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// A kernel runs its unit this many times in a pass, and must be given at least one pass.
constexpr std::int32_t units_per_pass = 1000;
using TPROC = void (*)(std::int32_t passes);

struct Measurement {
    TPROC kernel;
    std::string_view label;
};

struct Section {
    std::string_view heading;
    std::span<const Measurement> measurements;
};

// In units per second.
float measure_rate(TPROC kernel, std::int32_t& N);

// Measures one kernel and writes its result line.
void TEST(TPROC kernel, std::string_view label, std::int32_t& N);

void test_sections(std::span<const Section> sections, std::int32_t& N);
