#include "platform/console.h"

#include "platform/descriptor.h"
#include "platform/numbers.h"
#include "platform/program.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

constexpr int sgr_text = 30;
constexpr int sgr_background = 40;
constexpr int sgr_bright_text = 90;

// The palette has blue in bit 0 and red in bit 2; ANSI has them the other way round.
constexpr int ansi_hue[] = {0, 4, 2, 6, 1, 5, 3, 7};

bool on_terminal = false;

// A failure is left for the next text to report.
void send_control(std::string_view sequence) {
    if (on_terminal)
        write_fully(STDOUT_FILENO, sequence);
}

void select_colour(int sgr_base, int colour) {
    send_control(ShortString("\x1B[") + integer_text(sgr_base + ansi_hue[colour % 8]) + "m");
}

} // namespace

void TEXTCOLOR(int colour) {
    select_colour(colour < 8 ? sgr_text : sgr_bright_text, colour);
}

void TEXTBACKGROUND(int colour) {
    select_colour(sgr_background, colour);
}

void CLRSCR() {
    send_control("\x1B[2J\x1B[H");
}

void write_console(std::string_view text) {
    if (!write_fully(STDOUT_FILENO, text))
        fail(Error::write_failed, {"cannot write to standard output: ", std::strerror(errno)});
}

void open_console() {
    on_terminal = isatty(STDOUT_FILENO);
}

void close_console() {
    if (on_terminal)
        write_last_words(STDOUT_FILENO, "\x1B[0m");
}
