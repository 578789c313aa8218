/*
 * Pairs each x87 kernel with the label of its result line, in two tables that a third joins under
 * their headings. TESTINGFPU writes the title and hands the joined table to test_sections, while
 * fpu_sections opens the same table to other code.
 */
#include "fpu/driver.h"

#include "fpu/kernels.h"
#include "shell/formats.h"
#include "shell/output.h"

namespace {

// The order matters: some kernels work on operands that earlier ones left behind.
// clang-format off
constexpr Measurement simple_operations[] = {
    {MOVYX,      "y:=x: "},
    {MOVLROUNDX, "longint:=round(x) (with load and set settings): "},
    {FADD,       "z:=x+y: "},
    {FCOM,       "compare x>y: "},
    {FMUL,       "z:=x*y: "},
    {FDIV,       "z:=x/y: "},
    {MOVYABSX,   "y:=abs(x): "},
    {MOVYSQRTX,  "y:=sqrt(x): "},
};

constexpr Measurement difficult_operations[] = {
    {MOVYSINX,     "y:=sin(x): "},
    {MOVSCSINCOSX, "x >> s, c (sincos): "},
    {MOVYTANX,     "y:=tan(x): "},
    {MOVYARCTANX,  "y:=arctan(x): "},
    {MOVYEXP2X,    "y:=exp2(x): "},
    {MOVYLOG2X,    "y:=log2(x): "},
};

constexpr Section sections[] = {
    {"   Simple FPU operations: ",    simple_operations},
    {"   Difficult FPU operations: ", difficult_operations},
};
// clang-format on

} // namespace

// The extern declaration in the header gives this const external linkage; the table behind it
// stays local.
const std::span<const Section> fpu_sections = sections;

void TESTINGFPU() {
    std::int32_t N = 0;
    INITK(1000);
    write_title("Testing FPU: (type is single) ");
    test_sections(sections, N);
}
