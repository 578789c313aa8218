// The measuring routine of the memory group. N and MEM are the driver's repeat count and block
// size; a measurement leaves in N the count of its last trial.
#pragma once

#include <cstdint>

// A kernel must be given at least one pass, and a block of whole elements, in bytes.
using TPROC2 = void (*)(std::int32_t passes, std::int32_t block_size);

// Seven eighths of 4 KiB and of 4 MiB: a block fits a cache of its nominal size with room to spare.
constexpr std::int32_t smallest_block = 3'584;
constexpr std::int32_t largest_block = 3'670'016;

// In bytes per second.
float measure_speed(TPROC2 kernel, std::int32_t& N, std::int32_t MEM);

// Measures one kernel at every block size, doubling, and writes a result line for each.
void TEST(TPROC2 kernel, std::int32_t& N, std::int32_t& MEM);
