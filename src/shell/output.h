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

// The three levels of the report: a test group's title, its sub-headings and their result lines.
void write_title(std::string_view title);
void write_heading(std::string_view heading);
constexpr std::string_view result_indent = "      ";
