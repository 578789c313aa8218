// The x87 kernels. Each is a TPROC, and works on X, Y and L and the variables below.
#pragma once

#include <cstdint>

extern "C" {
extern float Z;
extern float W;
extern std::uint16_t CW; // the control word, on its way through MOVLROUNDX

void MOVYX(std::int32_t passes);
void MOVLROUNDX(std::int32_t passes);
void FADD(std::int32_t passes);
void FCOM(std::int32_t passes);
void FMUL(std::int32_t passes);
void FDIV(std::int32_t passes);
void MOVYABSX(std::int32_t passes);
void MOVYSQRTX(std::int32_t passes);
void MOVYSINX(std::int32_t passes);
void MOVSCSINCOSX(std::int32_t passes);
void MOVYTANX(std::int32_t passes);
void MOVYARCTANX(std::int32_t passes);
void MOVYEXP2X(std::int32_t passes);
void MOVYLOG2X(std::int32_t passes);
}
