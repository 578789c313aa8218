/*
 * Pairs the block kernels with their headings and passes each to TEST, which takes it through the
 * block sizes. The buffer is made resident once, before the loop, or the first kernel to reach a
 * page would pay for its fault. Other code reaches the same table through memory_sections.
 */
#include "memory/driver.h"

#include "memory/buffer.h"
#include "memory/kernels.h"
#include "shell/formats.h"
#include "shell/output.h"

namespace {

// clang-format off
constexpr MemorySection sections[] = {
    {"   Write blocks to memory from 32-bit registers: ", WRITE32BIT0TOOZY},
    {"   Write blocks to memory from 16-bit registers: ", WRITE16BIT0TOOZY},
    {"   Read blocks from memory to 32-bit registers: ",  READ32BITECXFROMOZY},
    {"   Read blocks from memory to 16-bit registers: ",  READ16BITCXFROMOZY},
    {"   Copy area of memory by 32-bit registers: ",      COPY32BITOZYAREA},
    {"   Copy area of memory by 16-bit registers: ",      COPY16BITOZYAREA},
};
// clang-format on

} // namespace

const std::span<const MemorySection> memory_sections = sections;

void TESTINGOZY() {
    std::int32_t N = 0;
    std::int32_t MEM = 0;
    INITK(1024);
    write_title("Testing speed extended memory: ");
    make_buffer_resident();
    for (const auto& [heading, kernel] : sections) {
        write_heading(heading);
        TEST(kernel, N, MEM);
    }
}
