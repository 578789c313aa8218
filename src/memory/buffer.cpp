/*
 * Holds the test buffer and touches its 2048 pages through a volatile pointer, whose writes the
 * compiler must keep.
 */
#include "memory/buffer.h"

alignas(page_size) decltype(OZY) OZY{};

void make_buffer_resident() {
    volatile std::uint8_t* const bytes = OZY.data();
    for (std::size_t offset = 0; offset < OZY.size(); offset += page_size)
        bytes[offset] = 0;
}
