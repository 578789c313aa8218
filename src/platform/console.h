// The colour text console on standard output. Where that is no terminal, it gets the text alone.
#pragma once

#include <string_view>

constexpr std::string_view line_end = "\r\n";

// Numbers in the 16-colour text palette.
constexpr int black = 0;
constexpr int light_grey = 7;
constexpr int light_green = 10;
constexpr int light_cyan = 11;
constexpr int yellow = 14;
constexpr int white = 15;

void TEXTCOLOR(int colour);      // 0 to 15
void TEXTBACKGROUND(int colour); // 0 to 7
void CLRSCR();

// Shows the text at once. A failure is a run-time error.
void write_console(std::string_view text);

// For the start and the end of the program. Closing is async-signal-safe.
void open_console();
void close_console();
