// The start of the program and each of its ends: the normal one, a run-time error and a break.
#pragma once

#include <csignal>
#include <initializer_list>
#include <string_view>

// The number is both the code in the run-time error report and the exit code.
enum class Error {
    path_not_found = 3,
    no_file_handle = 4,
    access_denied = 5,
    read_failed = 100,
    write_failed = 101,
    zero_divide = 200,
    out_of_range = 201,
    overflow = 205,
    processor_fault = 216,
};

// Sets up the console, the keyboard and the x87, and turns faults and breaks into run-time errors.
// Their reports list the calling levels up to the function that calls this one.
void start_program();

// Leaves the terminal as it was found.
void finish_program();

// Ends the program with the run-time error report. The cause, in pieces, goes to standard error.
[[noreturn]] void fail(Error error, std::initializer_list<std::string_view> cause);

// Puts off a break until the end of the scope.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t held_before{};
};
