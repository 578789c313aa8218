// Runs a kernel one instruction at a time, by the processor's trap flag.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct Registers {
    std::uintptr_t sp, bp, si, di, ax, bx, cx, dx;
};

// What the kernel finds in eax and ebx.
constexpr std::uint32_t entry_eax = 0x1234'5678;
constexpr std::uint32_t entry_ebx = 0x8000'0003;

// The registers before each of its instructions, from its entry to its return, while the call runs.
// The kernel gets an x87 of its own, so what it computes there says nothing.
std::vector<Registers> single_step(const void* kernel, const std::function<void()>& call);
