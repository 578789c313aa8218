// A buffered text file for writing, one open at a time. Every failure is a run-time error.
#pragma once

#include "platform/short_string.h"

#include <array>
#include <string_view>

struct TextFile {
    ShortString name;
    int descriptor = -1;
    bool is_device = false;
    std::array<char, 256> buffer{};
    std::string_view unwritten; // the stretch of the buffer that the file has yet to take
};

void ASSIGN(TextFile& file, const ShortString& name);

// Creates the file, or empties it.
void REWRITE(TextFile& file);

// A full buffer goes out when more text arrives. A character device gets every text at once.
void write_file(TextFile& file, std::string_view text);

void CLOSE(TextFile& file);

// For an abnormal end: gives the open file, if any, as much of its buffer as it takes, and closes
// it. Async-signal-safe.
void rescue_open_file();
