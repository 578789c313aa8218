// The places in the program's own code that led to a failure, innermost first. Libraries are left
// out: a 64-bit system loads them at addresses that the report's eight digits cannot show.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// What a function's frame pointer points to.
struct Frame {
    const Frame* caller;
    std::uintptr_t return_address;
};

struct CallTrace {
    std::array<std::uint32_t, 16> places{};
    std::size_t depth = 0;
};

// Follows the frames from the innermost up to the outermost. Async-signal-safe.
CallTrace trace_calls(std::uintptr_t place, const Frame* innermost, const Frame* outermost);
