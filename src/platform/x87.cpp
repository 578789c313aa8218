#include "platform/x87.h"

#include <functional>

namespace {

constexpr std::uint16_t precision_control = 0x0300;

// The volatile accesses pin the operation between the loads of the control word around it.
template <typename Operation>
long double pinned(Operation operation, long double left, long double right) {
    const volatile long double operand = left;
    const volatile long double result = operation(operand, right);
    return result;
}

} // namespace

namespace x87 {

std::uint16_t control_word() {
    std::uint16_t word = 0;
    asm volatile("fstcw %0" : "=m"(word));
    return word;
}

void load_control_word(std::uint16_t word) {
    asm volatile("fldcw %0" : : "m"(word) : "memory");
}

ScopedControlWord::ScopedControlWord(std::uint16_t word) : outer_word(control_word()) {
    load_control_word(word);
}

ScopedControlWord::~ScopedControlWord() {
    // An exception that was masked inside the scope would trap as soon as it is unmasked.
    asm volatile("fclex");
    load_control_word(outer_word);
}

long double add(long double left, long double right) {
    return pinned(std::plus{}, left, right);
}

long double multiply(long double left, long double right) {
    return pinned(std::multiplies{}, left, right);
}

long double divide(long double left, long double right) {
    return pinned(std::divides{}, left, right);
}

} // namespace x87

void SETEXACTLYSINGLE() {
    x87::load_control_word(x87::control_word() & ~precision_control);
}
