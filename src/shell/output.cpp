/*
 * Passes text to the console and, except in OUTLN, to the report file as well. The other writers
 * end in WR or WRLN, so the mirroring is kept in those two.
 */
#include "shell/output.h"

#include "platform/console.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "shell/variables.h"

void WR(std::string_view text) {
    write_console(text);
    write_file(REPORTFILE, text);
}

void WRLN(std::string_view text) {
    // Covers the console's line end too; the file gets its own below.
    OUTLN(text);
    write_file(REPORTFILE, text);
    write_file(REPORTFILE, line_end);
}

void WRITE(std::string_view text) {
    WR(text);
}

void WRITELN(std::string_view text) {
    WRLN(text);
}

void WRITELONGINT(std::int32_t number) {
    WR(integer_text(number));
}

void OUTLN(std::string_view text) {
    write_console(text);
    write_console(line_end);
}

void write_title(std::string_view title) {
    TEXTCOLOR(white);
    WRITELN(title);
}

void write_heading(std::string_view heading) {
    TEXTCOLOR(yellow);
    WRITELN(heading);
}
