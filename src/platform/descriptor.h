// Waiting for and writing to file descriptors, for the rest of the platform layer.
#pragma once

#include <string_view>

// Waits for one of poll's events. Signals get through meanwhile, even ones that are being held.
void wait_for(int descriptor, short event);

// Completes short and interrupted writes. The text shrinks as it goes out, so that at every wait,
// and after a failure, it is what remains to be written. On failure errno has the reason.
bool write_fully(int descriptor, std::string_view& text);

// For a program that is ending: ignores failure, and gives up on a reader that has stalled.
// Async-signal-safe.
void write_last_words(int descriptor, std::string_view text);
