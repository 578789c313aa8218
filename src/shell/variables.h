// The program-wide variables: the three settings, the report file and the kernels' operands.
#pragma once

#include "platform/short_string.h"
#include "platform/text_file.h"

#include <cstdint>

extern std::int32_t CHECKTIME; // the time per check, in hundredths of a second
extern float CPUSPEED;         // the processor's clock, in Hz
extern ShortString REPORTNAME;

extern TextFile REPORTFILE;
extern ShortString INPUTLINE; // the latest answer

extern "C" {
extern float X;
extern float Y;
extern std::int32_t L;
}

// Gives X and Y the values that the first FPU kernel finds.
void preset_operands();
