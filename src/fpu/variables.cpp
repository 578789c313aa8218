/*
 * Defines the x87 kernels' own variables, which start at zero.
 */
#include "fpu/kernels.h"

float Z = 0;
float W = 0;
std::uint16_t CW = 0;
