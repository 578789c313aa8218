// The memory under test. The kernels work at the start of its lower half, and copy to the upper.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr std::size_t page_size = 4096;

extern "C" {
alignas(page_size) extern std::array<std::uint8_t, 8 * 1024 * 1024> OZY;
}

// Until a page is first written, Linux has no memory behind it: a kernel would time page faults,
// or reads of the one page of zeros that all untouched pages share.
void make_buffer_resident();
