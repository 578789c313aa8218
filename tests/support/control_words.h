// The x87 control words that a run goes through.
#pragma once

#include <cstdint>

constexpr std::uint16_t single_to_nearest = 0x1032;
constexpr std::uint16_t single_toward_zero = 0x1C32;

// What a processor stores in the reserved bits is its own affair.
constexpr std::uint16_t defined_bits = 0x1F3F;
