// Mirrored output: each piece goes to the console and then to REPORTFILE, which must be open.
#pragma once

#include <cstdint>
#include <string_view>

void WR(std::string_view text);
void WRLN(std::string_view text);

// The names under which the test groups call those two.
void WRITE(std::string_view text);
void WRITELN(std::string_view text);

void WRITELONGINT(std::int32_t number);

// A line on the console alone.
void OUTLN(std::string_view text);
