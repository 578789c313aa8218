// Conversions between reals, integers and text.
#pragma once

#include "platform/short_string.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Reads the whole text as one decimal number, in extended precision. A malformed text is 0.
// There is no value where the number, or the power of ten of its exponent, overflows.
std::optional<long double> VAL(std::string_view text);

// The nearest integer, ties to even, whatever the rounding control says.
std::int64_t ROUND(long double value);

// As ROUND, but a value beyond the 32-bit range gives the nearest end of that range.
std::int32_t round_saturated(long double value);

// Async-signal-safe.
ShortString integer_text(std::int64_t value);

// Blanks in front make up the width. A longer text stays whole.
ShortString right_aligned(std::string_view text, std::size_t width);

// These two find their digits on the x87, so the control word in force decides the last one.
// The scientific form has 16 characters, as in " 1.250000000E+05". Values must be finite, and
// those of the fixed form must not be negative.
ShortString fixed_text(long double value, int decimals);
ShortString scientific_text(float value);
