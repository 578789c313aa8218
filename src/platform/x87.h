// The x87 control word, and arithmetic that obeys it.
#pragma once

#include <cstdint>

namespace x87 {

// 64-bit significand, rounding to nearest; invalid operation, zero divide and overflow trap.
constexpr std::uint16_t start_word = 0x1332;
constexpr std::uint16_t exception_masks = 0x003F;

std::uint16_t control_word();
void load_control_word(std::uint16_t word);

// Puts a control word in force until the end of the scope.
class ScopedControlWord {
public:
    explicit ScopedControlWord(std::uint16_t word);
    ~ScopedControlWord();
    ScopedControlWord(const ScopedControlWord&) = delete;
    ScopedControlWord& operator=(const ScopedControlWord&) = delete;

private:
    std::uint16_t outer_word;
};

// Each is one x87 operation, rounded once as the control word says at the time of the call. With
// the plain operators the compiler may fold the operation, move it, or hand it to SSE.
long double add(long double left, long double right);
long double multiply(long double left, long double right);
long double divide(long double left, long double right);

} // namespace x87

// From here on x87 results have a 24-bit significand. Rounding and traps stay as they are.
void SETEXACTLYSINGLE();
