#include "platform/program.h"
#include "platform/x87.h"
#include "shell/output.h"
#include "shell/variables.h"
#include "support/child.h"

#include <doctest/doctest.h>

#include <array>
#include <csignal>
#include <regex>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The failing place stands in the first line and heads the list of callers.
void check_report(const Outcome& outcome, int code) {
    // A break may strike inside the C library, whose callers cannot always be traced.
    const bool is_break = code > 128 && code < 200;
    const std::string address = is_break ? R"(\$[0-9A-F]{8})" : R"(\$(?!0{8})[0-9A-F]{8})";
    const std::string callers = "(  " + address + (is_break ? "\r\n)*" : "\r\n)+");
    const std::regex report("Runtime error " + std::to_string(code) + " at (" + address +
                            ")\r\n  \\1\r\n" + callers + "\r\n$");
    CAPTURE(outcome.console);
    CHECK(outcome.exit_code == code);
    CHECK(std::regex_search(outcome.console, report));
    CHECK(std::regex_match(outcome.errors, std::regex("opmeter: .+\n")));
}

void limit(int resource, rlim_t most) {
    const rlimit limits{most, most};
    setrlimit(resource, &limits);
}

// More than one buffer, and no two stretches alike.
std::string results() {
    std::string text;
    for (int number = 1000; number < 1100; ++number)
        text += std::to_string(number);
    return text;
}

void write_to_forbidden_page() {
    void* const page = mmap(nullptr, 1, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile char*>(page) = 1;
}

Outcome after_results(const std::function<void()>& mishap) {
    return run(reporting([&] {
        WRITE(results());
        mishap();
        WRITE("went on");
    }));
}

} // namespace

TEST_CASE("a break ends the program at a prompt") {
    for (const int signal : {SIGQUIT, SIGINT, SIGTERM, SIGHUP}) {
        // It gets through even if the program inherits it blocked.
        Child child(Wiring::pipes, [] {
            const SignalsHeld held;
            opmeter();
        });
        child.await("Input time");
        child.send(signal);
        child.await("Runtime error");
        check_report(child.finish(), 128 + signal);
    }
}

TEST_CASE("the quit key is a break, after which the terminal is as it was found") {
    Child child(Wiring::terminal, opmeter);
    child.await("Input time");
    CHECK_FALSE(child.terminal_is_as_found());
    child.type("\34");
    child.await("\33[0mRuntime error");
    check_report(child.finish(), 131);
    CHECK(child.terminal_is_as_found());
}

TEST_CASE("a fault or a break loses no result") {
    const struct {
        void (*mishap)();
        int code;
        bool traps_when_emulated;
    } cases[] = {
        {[] { kill(getpid(), SIGTERM); }, 143, true},
        {[] { kill(getpid(), SIGXCPU); }, 152, true},
        {[] { __builtin_trap(); }, 216, true},
        {write_to_forbidden_page, 216, true},
        {[] { x87::divide(1, 0); }, 200, false},
        {[] { x87::multiply(1e4000L, 1e4000L); }, 205, false},
        {[] { x87::divide(0, 0); }, 216, false},
    };
    for (const auto& row : cases) {
        if (emulated && !row.traps_when_emulated)
            continue;
        const Outcome outcome = after_results(row.mishap);
        check_report(outcome, row.code);
        CHECK(outcome.report == results());
    }
}

TEST_CASE("a console that nobody reads is error 101, and loses no result") {
    const Outcome outcome = after_results([] {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) == 0 && close(ends[0]) == 0 && dup2(ends[1], STDOUT_FILENO) >= 0)
            WRITE("unseen");
    });
    CHECK(outcome.exit_code == 101);
    CHECK(outcome.errors == "opmeter: cannot write to standard output: Broken pipe\n");
    CHECK(outcome.report == results());
}

TEST_CASE("a report that outgrows its room is error 101, and keeps what fitted") {
    // One limit strikes when the buffer overflows, the other at the closing.
    for (const std::size_t room : {100, 300}) {
        const Outcome outcome = run(reporting([room] {
            limit(RLIMIT_FSIZE, room);
            WRITE(results());
        }));
        check_report(outcome, 101);
        CHECK(outcome.errors == "opmeter: cannot write to 'data.txt': File too large\n");
        CHECK(outcome.console.starts_with(results()));
        CHECK(outcome.report == results().substr(0, room));
    }
}

TEST_CASE("a failure to save the last results leaves the exit code alone") {
    const Outcome outcome = after_results([] {
        limit(RLIMIT_FSIZE, 300);
        kill(getpid(), SIGINT);
    });
    check_report(outcome, 130);
    CHECK(outcome.report == results().substr(0, 300));
}

TEST_CASE("a break gets through while the report's reader has stalled") {
    Child child(Wiring::pipes, [] {
        REPORTNAME = ShortString("stalled");
        mkfifo("stalled", 0600);
        open("stalled", O_RDONLY | O_NONBLOCK);
        reporting([] { WRITE(std::string(2'000'000, 'x') + "!"); })();
    });
    child.await("!");
    child.send(SIGQUIT);
    CHECK(child.finish().exit_code == 131);
}

TEST_CASE("no file handle left is error 4") {
    const Outcome outcome = run([] {
        limit(RLIMIT_NOFILE, 3);
        reporting([] {})();
    });
    check_report(outcome, 4);
}

TEST_CASE("input that cannot be read is error 100") {
    const Outcome outcome = run([] {
        dup2(open(".", O_RDONLY), STDIN_FILENO);
        opmeter();
    });
    check_report(outcome, 100);
}
