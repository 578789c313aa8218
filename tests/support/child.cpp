#include "support/child.h"

#include "platform/program.h"
#include "platform/x87.h"
#include "shell/variables.h"

#include <doctest/doctest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Only a process that hangs ever stays silent for this long.
constexpr int patience_in_milliseconds = 120'000;

struct Pipe {
    int reader;
    int writer;
};

Pipe new_pipe() {
    std::array<int, 2> ends{};
    REQUIRE(pipe(ends.data()) == 0);
    return {ends[0], ends[1]};
}

bool read_more(int descriptor, std::string& text) {
    pollfd request{descriptor, POLLIN, 0};
    if (poll(&request, 1, patience_in_milliseconds) != 1)
        FAIL("the process hangs after: ", text);
    std::array<char, 4096> buffer{};
    const ssize_t count = read(descriptor, buffer.data(), buffer.size());
    if (count > 0)
        text.append(buffer.data(), count);
    return count > 0;
}

[[noreturn]] void become(const std::function<void()>& body, std::array<int, 3> standard) {
    setsid();
    ioctl(standard[STDIN_FILENO], TIOCSCTTY, 0);
    for (int descriptor = 0; descriptor < 3; ++descriptor)
        dup2(standard[descriptor], descriptor);
    closefrom(3);
    std::signal(SIGPIPE, SIG_DFL);
    body();
    _exit(0);
}

} // namespace

Child::Child(Wiring wiring, const std::function<void()>& body) {
    std::string name = std::filesystem::temp_directory_path() / "opmeter-test-XXXXXX";
    REQUIRE(mkdtemp(name.data()) != nullptr);
    folder = name;

    Pipe input{};
    Pipe output{};
    if (wiring == Wiring::terminal) {
        REQUIRE(openpty(&input.writer, &input.reader, nullptr, nullptr, nullptr) == 0);
        output = {dup(input.writer), dup(input.reader)};
        // The test is to see the bytes as they were written.
        tcgetattr(input.reader, &modes_found);
        modes_found.c_oflag &= ~OPOST;
        tcsetattr(input.reader, TCSANOW, &modes_found);
    } else {
        input = new_pipe();
        output = new_pipe();
    }
    const Pipe error = new_pipe();

    std::signal(SIGPIPE, SIG_IGN); // the child may end before it has read all its input
    id = fork();
    if (id == 0) {
        std::filesystem::current_path(folder);
        become(body, {input.reader, output.writer, error.writer});
    }
    for (const int descriptor : {input.reader, output.writer, error.writer})
        close(descriptor);
    keyboard = input.writer;
    screen = output.reader;
    errors = error.reader;
    REQUIRE(id > 0);
}

Child::~Child() {
    if (id > 0) {
        send(SIGKILL);
        waitpid(id, nullptr, 0);
    }
    for (const int descriptor : {keyboard, screen, errors})
        close(descriptor);
    std::filesystem::remove_all(folder);
}

void Child::type(std::string_view keys) const {
    [[maybe_unused]] const ssize_t count = write(keyboard, keys.data(), keys.size());
}

void Child::send(int signal) const {
    kill(id, signal);
}

void Child::await(std::string_view text) {
    while (console.find(text, awaited) == std::string::npos)
        if (!read_more(screen, console))
            FAIL("never saw '", std::string(text), "' in: ", console);
    awaited = console.find(text, awaited) + text.size();
}

Outcome Child::finish() {
    close(std::exchange(keyboard, -1));
    Outcome outcome;
    while (read_more(screen, console)) {
    }
    while (read_more(errors, outcome.errors)) {
    }
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    outcome.console = console;
    outcome.report = file("data.txt");
    return outcome;
}

std::string Child::file(std::string_view name) const {
    return contents(folder / name);
}

bool Child::folder_is_empty() const {
    return std::filesystem::is_empty(folder);
}

bool Child::terminal_is_as_found() const {
    termios modes{};
    return tcgetattr(screen, &modes) == 0 && modes.c_iflag == modes_found.c_iflag &&
           modes.c_lflag == modes_found.c_lflag &&
           std::memcmp(modes.c_cc, modes_found.c_cc, sizeof modes.c_cc) == 0;
}

void opmeter() {
    if (emulated)
        execlp(OPMETER_EMULATOR, OPMETER_EMULATOR, OPMETER_PROGRAM, nullptr);
    else
        execl(OPMETER_PROGRAM, OPMETER_PROGRAM, nullptr);
    _exit(127);
}

Outcome run(const std::function<void()>& body, std::string_view input) {
    Child child(Wiring::pipes, body);
    child.type(input);
    return child.finish();
}

std::function<void()> reporting(const std::function<void()>& work) {
    return [work] {
        start_program();
        ASSIGN(REPORTFILE, REPORTNAME);
        REWRITE(REPORTFILE);
        SETEXACTLYSINGLE();
        work();
        CLOSE(REPORTFILE);
    };
}

std::string contents(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}
