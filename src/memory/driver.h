// The memory group: 6 ways of writing, reading and copying, each over 11 block sizes.
#pragma once

#include "memory/measuring.h"

#include <span>
#include <string_view>

struct MemorySection {
    std::string_view heading;
    TPROC2 kernel;
};

extern const std::span<const MemorySection> memory_sections;

void TESTINGOZY();
