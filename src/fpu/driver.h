// The FPU group: 14 x87 operations on singles.
#pragma once

#include "processor/measuring.h"

extern const std::span<const Section> fpu_sections;

// Leaves the x87 rounding toward zero, from its second line on.
void TESTINGFPU();
