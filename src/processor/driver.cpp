/*
 * Describes the processor group as data and runs it. Four tables pair a kernel with the label of
 * its result line, sections puts a heading over each table, and test_sections measures and writes
 * them in exactly this order. The prefix base has to be set before the first measurement, because
 * the rates are scaled by it.
 */
#include "processor/driver.h"

#include "processor/kernels.h"
#include "shell/formats.h"
#include "shell/output.h"

namespace {

// clang-format off
constexpr Measurement register_commands[] = {
    {MOVEAXC,    "mov eax, 347: "},
    {MOVEAXEBX,  "mov eax, ebx: "},
    {XCHGEAXEBX, "xchg eax, ebx: "},
};

// The row is all that ties a label to its kernel here: a swapped pair would still compile and
// report one instruction's rate under another's name.
constexpr Measurement register_operations[] = {
    {CMPEAXC,   "cmp eax, C=247: "},
    {CMPEAXEBX, "cmp eax, ebx: "},
    {INCEAX,    "inc eax: "},
    {ADDEAXC,   "add eax, 425: "},
    {ADDEAXEBX, "add eax, ebx: "},
    {LEA,       "lea eax, [ebx+4*ecx]: "},
    {SHLEAXC,   "shl eax, 2: "},
    {SHREAXC,   "shr eax, 2: "},
    {MULEBX,    "mul ebx: "},
    {DIVEBX,    "div ebx: "},
    {NOTEAX,    "not eax: "},
    {OREAXC,    "or eax, 5462: "},
    {OREAXEBX,  "or eax, ebx: "},
};

constexpr Measurement memory_operations[] = {
    {PUSHEAXPOPEBX, "push eax; pop ebx;: "},
    {MOVEAXL,       "mov eax, l: "},
    {MOVLEAX,       "mov l, eax: "},
    {MOVLC,         "mov l, 212: "},
};

constexpr Measurement jumps[] = {
    {JMPNEXTC30, "jmp next C (C=30): "},
    {JMPBACKC30, "jmp back C (C=30): "},
    {NEXTYDC30,  "next yd C (C=30): "},
    {BACKYDC30,  "back yd C (C=30): "},
    {NEXTNEYD,   "next neyd: "},
    {BACKNEYD,   "back neyd: "},
};

constexpr Section sections[] = {
    {"   Register commands:",          register_commands},
    {"   Operations with registers: ", register_operations},
    {"   Operations with memory: ",    memory_operations},
    {"   Jumps and calls: ",           jumps},
};
// clang-format on

} // namespace

const std::span<const Section> processor_sections = sections;

void TESTINGPROCESSOR() {
    std::int32_t N = 0;
    // Rates here use decimal prefixes, so " M" stands for 1000 * 1000.
    INITK(1000);
    write_title("Testing processor (32-bit registers): ");
    test_sections(sections, N);
}
