#include "shell/variables.h"

std::int32_t CHECKTIME = 100;
float CPUSPEED = 3'065'999'872.0F; // 3.066 GHz, as near as a single comes
ShortString REPORTNAME("data.txt");

TextFile REPORTFILE;
ShortString INPUTLINE;

float X = 0;
float Y = 0;
std::int32_t L = 0;

void preset_operands() {
    X = 1.115F;
    Y = -374.711F;
}
