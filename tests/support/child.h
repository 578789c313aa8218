// A process under test, in an empty folder of its own, with the test in the place of its user.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <sys/types.h>
#include <termios.h>

// An emulator neither traps x87 exceptions nor runs at a believable rate.
constexpr bool emulated = !std::string_view(OPMETER_EMULATOR).empty();

// What standard input and output are. Standard error is always a pipe of its own.
enum class Wiring { pipes, terminal };

struct Outcome {
    int exit_code = 0; // minus the signal's number, if one killed the process
    std::string console;
    std::string errors;
    std::string report; // data.txt
};

class Child {
public:
    Child(Wiring wiring, const std::function<void()>& body);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    void type(std::string_view keys) const;
    void send(int signal) const;

    // Reads the console up to the next place where it shows the text.
    void await(std::string_view text);

    // Closes a piped input, and waits for the end.
    Outcome finish();

    std::string file(std::string_view name) const;
    bool folder_is_empty() const;
    bool terminal_is_as_found() const;

private:
    std::filesystem::path folder;
    pid_t id = 0;
    int keyboard = -1;
    int screen = -1;
    int errors = -1;
    termios modes_found{};
    std::string console;
    std::size_t awaited = 0;
};

// As a child's body: turns into the real program.
void opmeter();

// Runs the body on pipes, with the given input.
Outcome run(const std::function<void()>& body, std::string_view input = "");

// A body that does the work as the program runs a test group: the report open, precision single.
std::function<void()> reporting(const std::function<void()>& work);

std::string contents(const std::filesystem::path& path);
