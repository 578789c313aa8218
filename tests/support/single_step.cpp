#include "support/single_step.h"

#include <array>
#include <csignal>

#include <ucontext.h>

#ifdef __x86_64__
#define REGISTER(name) registers[REG_R##name]
#else
#define REGISTER(name) registers[REG_E##name]
#endif

namespace {

constexpr greg_t trap_flag = 0x100;
constexpr std::size_t most_steps = 50'000;

std::uintptr_t entry = 0;
greg_t callers_bx = 0;
std::vector<Registers> steps;

std::uintptr_t word(greg_t value) {
    return static_cast<std::uintptr_t>(value);
}

void on_trap(int, siginfo_t*, void* context) {
    auto& registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    registers[REG_EFL] |= trap_flag;
    if (steps.empty()) {
        if (word(REGISTER(IP)) != entry)
            return;
        callers_bx = REGISTER(BX);
        REGISTER(AX) = static_cast<greg_t>(entry_eax);
        REGISTER(BX) = static_cast<greg_t>(entry_ebx);
    } else if (word(REGISTER(SP)) > steps.front().sp) {
        REGISTER(BX) = callers_bx;
        registers[REG_EFL] &= ~trap_flag;
        return;
    }
    if (steps.size() == most_steps)
        std::raise(SIGKILL); // a kernel that runs away would take hours at this pace
    steps.push_back({word(REGISTER(SP)), word(REGISTER(BP)), word(REGISTER(SI)), word(REGISTER(DI)),
                     word(REGISTER(AX)), word(REGISTER(BX)), word(REGISTER(CX)),
                     word(REGISTER(DX))});
}

} // namespace

std::vector<Registers> single_step(const void* kernel, const std::function<void()>& call) {
    entry = reinterpret_cast<std::uintptr_t>(kernel);
    steps.clear();
    steps.reserve(most_steps); // the handler must not allocate

    struct sigaction action {};
    action.sa_sigaction = on_trap;
    action.sa_flags = SA_SIGINFO;
    sigaction(SIGTRAP, &action, nullptr);
    // The emulator garbles the x87 state at every signal.
    std::array<char, 108> x87_state{};
    asm volatile("fsave %0; int3" : "=m"(x87_state) : : "memory");
    call();
    asm volatile("frstor %0" : : "m"(x87_state));
    return steps;
}
