// The real program from its first question to its end. No figure is judged, only its form.

#include "support/child.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <csignal>
#include <regex>

namespace {

const std::string white = "\33[97m";
const std::string yellow = "\33[93m";
const std::string grey = "\33[37m";
const std::string green = "\33[92m";
const std::string cyan = "\33[96m";
const std::string clear_screen = "\33[2J\33[H";

std::string title(const std::string& text) {
    return white + text + "\r\n";
}

std::string rates(const std::string& heading, const std::vector<std::string>& labels) {
    std::string text = yellow + heading + "\r\n";
    for (const std::string& label : labels)
        text += "      " + grey + label + green + "#Hz " + cyan + "(#%)\r\n";
    return text;
}

std::string speeds(const std::string& heading) {
    std::string text = yellow + heading + "\r\n";
    for (const std::string size : {"  4 Kb", "  8 Kb", " 16 Kb", " 32 Kb", " 64 Kb", "128 Kb",
                                   "256 Kb", "512 Kb", "  1 Mb", "  2 Mb", "  4 Mb"})
        text += "      " + grey + "mem=" + size + "  speed=" + green + "#b/s\r\n";
    return text;
}

// As a terminal gets them, with # for each figure.
const std::string results =
    title("Testing processor (32-bit registers): ") +
    rates("   Register commands:", {"mov eax, 347: ", "mov eax, ebx: ", "xchg eax, ebx: "}) +
    rates("   Operations with registers: ",
          {"cmp eax, C=247: ", "cmp eax, ebx: ", "inc eax: ", "add eax, 425: ", "add eax, ebx: ",
           "lea eax, [ebx+4*ecx]: ", "shl eax, 2: ", "shr eax, 2: ", "mul ebx: ", "div ebx: ",
           "not eax: ", "or eax, 5462: ", "or eax, ebx: "}) +
    rates("   Operations with memory: ",
          {"push eax; pop ebx;: ", "mov eax, l: ", "mov l, eax: ", "mov l, 212: "}) +
    rates("   Jumps and calls: ",
          {"jmp next C (C=30): ", "jmp back C (C=30): ", "next yd C (C=30): ", "back yd C (C=30): ",
           "next neyd: ", "back neyd: "}) +
    title("Testing FPU: (type is single) ") +
    rates("   Simple FPU operations: ",
          {"y:=x: ", "longint:=round(x) (with load and set settings): ", "z:=x+y: ",
           "compare x>y: ", "z:=x*y: ", "z:=x/y: ", "y:=abs(x): ", "y:=sqrt(x): "}) +
    rates("   Difficult FPU operations: ", {"y:=sin(x): ", "x >> s, c (sincos): ", "y:=tan(x): ",
                                            "y:=arctan(x): ", "y:=exp2(x): ", "y:=log2(x): "}) +
    title("Testing speed extended memory: ") +
    speeds("   Write blocks to memory from 32-bit registers: ") +
    speeds("   Write blocks to memory from 16-bit registers: ") +
    speeds("   Read blocks from memory to 32-bit registers: ") +
    speeds("   Read blocks from memory to 16-bit registers: ") +
    speeds("   Copy area of memory by 32-bit registers: ") +
    speeds("   Copy area of memory by 16-bit registers: ");

std::string without_colours(const std::string& text) {
    return std::regex_replace(text, std::regex("\33\\[\\d+m"), "");
}

std::string without_figures(const std::string& text) {
    std::string rate = R"((?:\d\.\d\d|\d\d\.\d|\d\d\d) [MG]| \d\.\d{9}E\+\d\d )";
    // An emulator optimises some kernels away, and they may then outrun the largest prefix.
    if (emulated)
        rate += "|error in the program\r\n";
    return std::regex_replace(text, std::regex("(?:" + rate + R"()(?=Hz|b/s)|\d+(?=%))"), "#");
}

} // namespace

TEST_CASE("on pipes, the console and the report get the same plain lines") {
    const Outcome outcome = run(opmeter, "0\n\n\n\n\n");
    CHECK(outcome.exit_code == 0);
    CHECK(outcome.errors == "");
    CHECK(without_figures(outcome.report) == without_colours(results));
    CHECK(std::ranges::count(without_figures(outcome.report), '\n') == 121);
    CHECK(outcome.console == "Input time of any checking in seconds: (for example: 1)\r\n"
                             "Input speed of your CPU: (for example: 3.066)\r\n"
                             "Input name file to output data: \r\n"
                             "press enter to start program, please!\r\n" +
                                 outcome.report + "program finished\r\n");
}

TEST_CASE("on a terminal, the results are in colour and keys pressed meanwhile stay unseen") {
    Child child(Wiring::terminal, opmeter);
    child.await("\33[40m" + white + clear_screen + "Input time");
    child.type("0\r\rfigures.txt\r");
    child.await("press enter to start program, please!\r\n");
    child.type("\r");
    child.await("Testing processor");
    child.type("impatient");
    child.await("program finished\r\n");
    CHECK(without_figures(child.file("figures.txt")) == without_colours(results));
    child.type("\r");

    const Outcome outcome = child.finish();
    CHECK(outcome.exit_code == 0);
    CHECK(without_figures(outcome.console.substr(outcome.console.rfind(clear_screen))) ==
          clear_screen + results + white + "program finished\r\n\n\33[0m");
    CHECK(child.terminal_is_as_found());
}

TEST_CASE("a break in the middle of a run keeps the results so far") {
    Child child(Wiring::pipes, opmeter);
    child.type("0.2\n\n\n\n");
    child.await("mov eax, ebx: ");
    child.send(SIGQUIT);

    const Outcome outcome = child.finish();
    CHECK(outcome.exit_code == 131);
    CHECK(outcome.report.find("mov eax, 347: ") != std::string::npos);
    // The console is first, and may be one piece ahead.
    const std::size_t start = outcome.console.find("Testing processor");
    const std::string shown =
        outcome.console.substr(start, outcome.console.find("Runtime") - start);
    CHECK(shown.starts_with(outcome.report));
    CHECK(std::ranges::count(shown.substr(outcome.report.size()), '\n') <= 1);
}
