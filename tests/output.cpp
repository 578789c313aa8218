#include "shell/output.h"
#include "platform/console.h"
#include "shell/variables.h"
#include "support/child.h"

#include <doctest/doctest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

void write_pieces() {
    TEXTCOLOR(light_grey);
    WRITE("a");
    TEXTCOLOR(light_green);
    WRITELONGINT(-2'147'483'648);
    WRITE("");
    WRITELN("b");
    OUTLN("console only");
    WRITELONGINT(0);
    WRITELN("");
}

} // namespace

TEST_CASE("pieces reach both sinks, and colours only a terminal") {
    const Outcome piped = run(reporting(write_pieces));
    CHECK(piped.console == "a-2147483648b\r\nconsole only\r\n0\r\n");
    CHECK(piped.report == "a-2147483648b\r\n0\r\n");

    const Outcome shown = Child(Wiring::terminal, reporting(write_pieces)).finish();
    CHECK(shown.console == "\33[37ma\33[92m-2147483648b\r\nconsole only\r\n0\r\n");
    CHECK(shown.report == piped.report);
}

TEST_CASE("the report goes out in blocks of 256 bytes, each when further text arrives") {
    const Outcome outcome = run(reporting([] {
        for (const std::size_t length : {255, 1, 1, 254, 100}) {
            write_file(REPORTFILE, std::string(length, 'x'));
            OUTLN(std::to_string(contents("data.txt").size()));
        }
    }));
    CHECK(outcome.console == "0\r\n0\r\n256\r\n256\r\n512\r\n");
    CHECK(outcome.report == std::string(611, 'x'));
}

TEST_CASE("a character device gets each piece at once") {
    Child child(Wiring::terminal, [] {
        REPORTNAME = ShortString("/dev/tty");
        reporting([] {
            WRITE("one ");
            WRITE("two ");
        })();
    });
    CHECK(child.finish().console == "one one two two ");
}

TEST_CASE("short writes to the console are completed") {
    std::string text;
    for (int number = 0; number < 100'000; ++number)
        text += std::to_string(number);
    const Outcome outcome = run([&] {
        fcntl(STDOUT_FILENO, F_SETFL, O_NONBLOCK);
        write_console(text);
    });
    CHECK((outcome.console == text));
}
