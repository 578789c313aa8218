// What the kernels do when they run.

#include "fpu/kernels.h"
#include "memory/buffer.h"
#include "memory/kernels.h"
#include "memory/measuring.h"
#include "platform/x87.h"
#include "processor/kernels.h"
#include "processor/measuring.h"
#include "shell/variables.h"
#include "support/control_words.h"
#include "support/single_step.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <optional>
#include <string>

#define NAMED(kernel) #kernel, kernel

namespace {

constexpr std::size_t exit_instructions = 5;
constexpr std::size_t half = 4'194'304;

// Checks that a count of n makes n passes and that the caller gets its registers back. Returns the
// registers as the third pass leaves them.
template <typename Kernel, typename... Arguments>
Registers check_passes(Kernel kernel, std::size_t instructions_per_pass, Arguments... arguments) {
    const auto* const entry = reinterpret_cast<const void*>(kernel);
    const std::vector one = single_step(entry, [&] { kernel(1, arguments...); });
    const std::vector three = single_step(entry, [&] { kernel(3, arguments...); });
    REQUIRE(one.size() / instructions_per_pass == 1);
    REQUIRE(three.size() - one.size() == 2 * instructions_per_pass);

    for (const auto kept :
         {&Registers::sp, &Registers::bp, &Registers::si, &Registers::di, &Registers::bx})
        CHECK(three.back().*kept == three.front().*kept);
    return three[three.size() - exit_instructions];
}

bool x87_stack_is_empty() {
    struct {
        std::uint32_t control, status, tags, pointers[4];
    } environment{};
    asm volatile("fnstenv %0; fldenv %0" : "+m"(environment));
    return (environment.tags & 0xFFFF) == 0xFFFF;
}

// No byte is 0, and the two halves differ at every offset.
std::uint8_t pattern(std::size_t offset) {
    return offset % 251 + 1;
}

void fill_buffer() {
    for (std::size_t offset = 0; offset < OZY.size(); ++offset)
        OZY[offset] = pattern(offset);
}

} // namespace

TEST_CASE("the integer and jump kernels") {
    constexpr std::uint32_t eax = entry_eax;
    constexpr std::uint32_t ebx = entry_ebx;
    // clang-format off
    const struct {
        std::string name;
        TPROC kernel;
        std::size_t instructions_per_pass;
        std::uint32_t eax, ebx;
        std::int32_t l = 77;
        std::optional<std::uint32_t> edx{};
    } cases[] = {
        {NAMED(MOVEAXC),       1003, 347,             ebx},
        {NAMED(MOVEAXEBX),     1003, ebx,             ebx},
        {NAMED(XCHGEAXEBX),    1003, eax,             ebx},
        {NAMED(CMPEAXC),       1003, 3,               ebx},
        {NAMED(CMPEAXEBX),     1003, 3,               7},
        {NAMED(INCEAX),        1003, eax + 3000,      ebx},
        {NAMED(ADDEAXC),       1003, eax + 1'275'000, ebx},
        {NAMED(ADDEAXEBX),     1003, eax + 9000,      ebx},
        {NAMED(LEA),           1003, 900,             100},
        {NAMED(SHLEAXC),       1003, 0,               ebx},
        {NAMED(SHREAXC),       1003, 0,               ebx},
        {NAMED(MULEBX),        1003, 0xCDCE'97CD,     37,  77, 1},
        {NAMED(DIVEBX),        1003, 1,               1,   77, 0},
        {NAMED(NOTEAX),        1003, eax,             ebx},
        {NAMED(OREAXC),        1003, 0x1234'577E,     ebx},
        {NAMED(OREAXEBX),      1003, 0x9234'567B,     ebx},
        {NAMED(PUSHEAXPOPEBX), 2003, eax,             eax},
        {NAMED(MOVEAXL),       1003, 77,              ebx},
        {NAMED(MOVLEAX),       1003, eax,             ebx, eax},
        {NAMED(MOVLC),         1003, eax,             ebx, 212},
        // A jump that went the wrong way would run its filler, or skip the rest of the chain.
        {NAMED(JMPNEXTC30),    1003, eax,             ebx},
        {NAMED(JMPBACKC30),    1005, eax,             ebx},
        {NAMED(NEXTYDC30),     1005, 0,               ebx},
        {NAMED(BACKYDC30),     1007, 0,               ebx},
        {NAMED(NEXTNEYD),      1005, 0,               ebx},
        {NAMED(BACKNEYD),      1005, 0,               ebx},
    };
    // clang-format on
    for (const auto& row : cases) {
        CAPTURE(row.name);
        L = 77;
        const Registers left = check_passes(row.kernel, row.instructions_per_pass);
        CHECK(left.ax == row.eax);
        CHECK(left.bx == row.ebx);
        CHECK(L == row.l);
        if (row.edx)
            CHECK(left.dx == *row.edx);
    }
}

TEST_CASE("the x87 kernels, each on what the one before it left") {
    // clang-format off
    const struct {
        std::string name;
        TPROC kernel;
        std::size_t instructions_per_pass;
        float x, y, z, w;
    } cases[] = {
        {NAMED(MOVYX),        2003, 1.115F, 1.115F,        0,            0},
        {NAMED(MOVLROUNDX),   6003, 1.115F, 1.115F,        0,            0},
        {NAMED(FADD),         4003, 1.115F, 1.115F,        2.23F,        0},
        {NAMED(FCOM),         6003, 1.115F, 1.115F,        2.23F,        0},
        {NAMED(FMUL),         4003, 1.115F, 1.115F,        1.24322498F,  0},
        {NAMED(FDIV),         4003, 1.115F, 1.115F,        1,            0},
        {NAMED(MOVYABSX),     3003, 1.115F, 1.115F,        1,            0},
        {NAMED(MOVYSQRTX),    3003, 1.15F,  1.07238042F,   1,            0},
        {NAMED(MOVYSINX),     3003, 1.15F,  0.912763894F,  1,            0},
        {NAMED(MOVSCSINCOSX), 4003, 1.15F,  0.408487439F,  0.912763894F, 0},
        {NAMED(MOVYTANX),     4003, 123.4F, 1,             0.912763894F, 1.20447493F},
        {NAMED(MOVYARCTANX),  4003, 13.5F,  0.0739390329F, 0.912763894F, 1.20447493F},
        {NAMED(MOVYEXP2X),    5003, 4.285F, 16,            0.912763894F, 4.285F},
        {NAMED(MOVYLOG2X),    4003, 4.285F, 2.09929514F,   0.912763894F, 4.285F},
    };
    // clang-format on
    preset_operands();
    const x87::ScopedControlWord as_in_a_run(single_to_nearest);
    for (const auto& row : cases) {
        CAPTURE(row.name);
        row.kernel(2);
        CHECK(x87_stack_is_empty());
        CHECK((x87::control_word() & defined_bits) ==
              (row.kernel == MOVYX ? single_to_nearest : single_toward_zero));
        CHECK(X == row.x);
        CHECK(Y == row.y);
        CHECK(Z == row.z);
        CHECK(W == row.w);
    }
    for (const auto& row : cases) {
        CAPTURE(row.name);
        check_passes(row.kernel, row.instructions_per_pass);
    }
}

TEST_CASE("the x87 kernels, on operands that tell X from Y") {
    const x87::ScopedControlWord as_in_a_run(single_to_nearest);
    X = -1.75F;
    Y = 0.5F;
    MOVLROUNDX(1);
    CHECK(L == -1);
    CHECK((CW & defined_bits) == single_toward_zero);
    FDIV(1);
    CHECK(Z == -3.5F);
    MOVYABSX(1);
    CHECK(Y == 1.75F);
}

TEST_CASE("the memory kernels change exactly their own bytes") {
    // The instructions are those of a pass over 64 bytes.
    // clang-format off
    const struct {
        std::string name;
        TPROC2 kernel;
        std::size_t instructions_per_pass;
        std::optional<std::size_t> first_written;
    } cases[] = {
        {NAMED(WRITE32BIT0TOOZY),    8 + 16 * 4, 0},
        {NAMED(WRITE16BIT0TOOZY),    8 + 32 * 4, 0},
        {NAMED(READ32BITECXFROMOZY), 8 + 16 * 4, std::nullopt},
        {NAMED(READ16BITCXFROMOZY),  8 + 32 * 4, std::nullopt},
        {NAMED(COPY32BITOZYAREA),    4 + 16 * 5, half + 4},
        {NAMED(COPY16BITOZYAREA),    4 + 32 * 5, half + 2},
    };
    // clang-format on
    for (const auto& row : cases) {
        CAPTURE(row.name);
        check_passes(row.kernel, row.instructions_per_pass, 64);
        for (const std::int32_t size : {4, 3'670'016}) {
            fill_buffer();
            std::vector expected(OZY.begin(), OZY.end());
            if (const auto first = row.first_written)
                for (std::size_t offset = *first; offset < *first + size; ++offset)
                    expected[offset] = offset < half ? 0 : pattern(offset - half);
            row.kernel(2, size);
            CHECK(std::ranges::equal(OZY, expected));
        }
    }
}

TEST_CASE("the read kernels end on the last element of the block") {
    fill_buffer();
    CHECK(check_passes(READ32BITECXFROMOZY, 72, 64).cx == 0x403F'3E3D);
    CHECK((check_passes(READ16BITCXFROMOZY, 136, 64).cx & 0xFFFF) == 0x403F);
}
