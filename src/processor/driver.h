// The processor group: 26 integer instructions and jump patterns.
#pragma once

#include "processor/measuring.h"

extern const std::span<const Section> processor_sections;

void TESTINGPROCESSOR();
