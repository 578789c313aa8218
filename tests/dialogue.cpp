/*
 * Checks the start-up questions by running code in a child process, feeding it input and comparing
 * its console text, error text, exit code and files. Cases that only need the settings run
 * ask_and_tell, which reports them on the error stream. Cases about errors and the report file run
 * the whole program, opmeter.
 */
#include "shell/dialogue.h"
#include "platform/program.h"
#include "shell/variables.h"
#include "support/child.h"

#include <doctest/doctest.h>

#include <cstdio>
#include <fstream>

using namespace std::string_literals;

namespace {

const std::string time_question = "Input time of any checking in seconds: (for example: 1)\r\n";
const std::string clock_question = "Input speed of your CPU: (for example: 3.066)\r\n";
const std::string name_question = "Input name file to output data: \r\n";
const std::string start_prompt = "press enter to start program, please!\r\n";

// Reporting on stderr leaves the console text to the questions alone, and the brackets make blanks
// in the name visible.
void ask_and_tell() {
    start_program();
    ask_for_settings();
    std::fprintf(stderr, "%d %.0f [%s]", CHECKTIME, CPUSPEED, std::string(REPORTNAME).c_str());
}

} // namespace

TEST_CASE("the answers become the settings") {
    const struct {
        std::string input, settings;
    } cases[] = {
        {"\n\n\n", "100 3065999872 [data.txt]"},
        {"", "100 3065999872 [data.txt]"},
        {"2.5\r\n2\r\n My\rReport \r\n", "250 2000000000 [ My\rReport ]"},
        {"1\n3.066\nunended", "100 3065999872 [unended]"},
        {" \n3,066\n \n", "0 0 [ ]"},
        {"0.125\n-1\n", "12 -1000000000 [data.txt]"},
        {"0.375\n", "38 3065999872 [data.txt]"},
        // On a half hundredth the single decides: it lies above 0.025 and below 0.015.
        {"0.025\n", "3 3065999872 [data.txt]"},
        {"0.015\n", "1 3065999872 [data.txt]"},
        {"-0.004\n", "0 3065999872 [data.txt]"},
        // Rounded twice: the answer becomes a single before it is scaled.
        {"43199.99\n4.14\n", "4319999 4139999744 [data.txt]"},
        {std::string(254, '0') + "1junk\n\n" + std::string(300, 'n') + "\n",
         "100 3065999872 [" + std::string(255, 'n') + "]"},
    };
    // Input that ends early counts as empty answers, and "3,066" is malformed and becomes 0. The
    // row of 254 zeros shows the cut at 255 characters: the 1 is the last to fit and "junk" is
    // dropped, so the time is 1 second.
    for (const auto& row : cases) {
        CAPTURE(row.input);
        const Outcome outcome = run(ask_and_tell, row.input);
        CHECK(outcome.errors == row.settings);
        CHECK(outcome.console == time_question + clock_question + name_question);
    }
}

// A leading newline skips the time question, so the number after it answers the clock question.
// There 3.5e29 GHz is 3.5e38 Hz, just above the largest single.
TEST_CASE("from a pipe, a number out of range is error 201 before any file is touched") {
    // 42949674 seconds would wrap to 104 hundredths.
    for (const std::string input : {"-0.01\n", "43200\n", "42949674\n", "1e30\n", "1e39\n",
                                    "1e99999999999\n", "\n3.5e29\n", "\n-1e39\n", "\n1e5000\n"}) {
        CAPTURE(input);
        Child child(Wiring::pipes, opmeter);
        child.type(input);
        const Outcome outcome = child.finish();
        CHECK(outcome.exit_code == 201);
        CHECK(outcome.errors.find(" must be from ") != std::string::npos);
        // The whole program runs here, so an empty folder shows that it stopped before creating
        // the report.
        CHECK(child.folder_is_empty());
    }
}

TEST_CASE("on a terminal, a number out of range is asked for again") {
    Child child(Wiring::terminal, ask_and_tell);
    child.await(time_question);
    child.type("-1\r");
    child.await("the time must be from 0 to 43199.99 seconds\r\n" + time_question);
    // Both answers are typed ahead. 3 seconds is accepted, and 1e30 GHz would be 1e39 Hz, which no
    // single holds.
    child.type("3\r1e30\r");
    child.await("the speed must be from -3.4e29 to 3.4e29 GHz\r\n" + clock_question);
    child.type("\r\r");
    CHECK(child.finish().errors == "300 3065999872 [data.txt]");
}

TEST_CASE("a typed line can be edited, keeps 254 characters, and Ctrl-C and Ctrl-Z among them") {
    Child child(Wiring::terminal, ask_and_tell);
    child.await(time_question);
    // The 177 erases the 9, leaving 12 seconds. An octal escape ends after three digits, so the 2
    // is a character of its own. The two control characters and 252 letters make up the 254 that
    // are kept.
    child.type("19\1772\r\r\3\32" + std::string(300, 'n') + "\r");
    CHECK(child.finish().errors == "1200 3065999872 [\3\32" + std::string(252, 'n') + "]");
}

TEST_CASE("the report file is emptied before the start prompt") {
    Child child(Wiring::pipes, [] {
        std::ofstream("old.txt") << "earlier results";
        opmeter();
    });
    child.await(time_question);
    // The child now waits for its first answer, so the old contents must still be there.
    CHECK(child.file("old.txt") == "earlier results");
    child.type("\n\nold.txt\n");
    // The prompt follows REWRITE, and the tests wait for Enter, so the file is seen after emptying
    // and before any result.
    child.await(clock_question + name_question + start_prompt);
    CHECK(child.file("old.txt") == "");
}

TEST_CASE("a report that cannot be created ends the program, with the reason") {
    const struct {
        std::string name;
        int code;
        std::string cause;
    } cases[] = {
        {"nowhere/report", 3, "'nowhere/report': No such file or directory"},
        {"/dev/null/report", 3, "'/dev/null/report': Not a directory"},
        {"cut\0short"s, 3, "'cut?short': Invalid argument"},
        {".", 5, "'.': Is a directory"},
    };
    // The s suffix keeps the NUL inside the third name, which the message shows as a question
    // mark. A directory has no case of its own in creation_error and falls to the default, hence
    // code 5.
    for (const auto& row : cases) {
        Child child(Wiring::pipes, opmeter);
        child.type("\n\n" + row.name + "\n");
        child.await(name_question + "Runtime error " + std::to_string(row.code) + " at $");
        const Outcome outcome = child.finish();
        CHECK(outcome.exit_code == row.code);
        CHECK(outcome.errors == "opmeter: cannot create " + row.cause + "\n");
        CHECK(child.folder_is_empty());
    }
}
