// The memory kernels. Each is a TPROC2, and works on OZY.
#pragma once

#include <cstdint>

extern "C" {
void WRITE32BIT0TOOZY(std::int32_t passes, std::int32_t block_size);
void WRITE16BIT0TOOZY(std::int32_t passes, std::int32_t block_size);
void READ32BITECXFROMOZY(std::int32_t passes, std::int32_t block_size);
void READ16BITCXFROMOZY(std::int32_t passes, std::int32_t block_size);
void COPY32BITOZYAREA(std::int32_t passes, std::int32_t block_size);
void COPY16BITOZYAREA(std::int32_t passes, std::int32_t block_size);
}
