// Rates and block sizes as mirrored output. The x87 control word in force decides the last digit.
#pragma once

#include <cstdint>

// The prefix base of the running test group and its square: " M" is KK, " G" is KK times K.
extern std::int32_t K;
extern std::int32_t KK;

void INITK(std::int32_t base);

// Three digits and a prefix, or scientific notation below KK. The caller adds the unit.
void WRITECOMPUTERSPEED(float rate);

// The nominal size, of which the block is seven eighths, in Kb or Mb.
void WRITEMEM(std::int32_t block_size);
