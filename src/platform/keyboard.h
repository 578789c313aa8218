// Line input from standard input, with the terminal's own editing where there is one.
#pragma once

#include "platform/short_string.h"

bool keyboard_is_terminal();

// Reads one line and drops its end, LF or CR LF. It keeps 254 typed characters, or 255 from a file
// or pipe. The end of input reads as an empty line; a failure is a run-time error.
ShortString read_line();

// Keys typed while the echo is off stay unseen, and wait for the next read.
void set_echo(bool on);

// For the start and the end of the program. Closing is async-signal-safe.
void open_keyboard();
void close_keyboard();
