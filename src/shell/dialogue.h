// The questions at the start. An empty answer keeps the default, and a malformed number is 0.
#pragma once

#include <string_view>

// Sets CHECKTIME, CPUSPEED and REPORTNAME, under the control word that the program starts with.
// A number out of range is asked for again on a terminal, and is a run-time error elsewhere.
void ask_for_settings();

void wait_for_enter(std::string_view prompt);
