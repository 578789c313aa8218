// The three test groups with their real kernels, under a scripted clock.

#include "fpu/driver.h"
#include "memory/buffer.h"
#include "memory/driver.h"
#include "processor/driver.h"
#include "shell/variables.h"
#include "support/child.h"
#include "support/executable.h"
#include "support/scripted_clock.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cstdio>

int opmeter_main();

namespace {

// Finds a kernel's name by comparing its address with the symbol values of the running test
// program. The table is loaded once, on the first call, and an address without a symbol gives "?",
// which fails the comparison of the order.
std::string name_of(auto* kernel) {
    static const Executable self("/proc/self/exe");
    for (const auto& [name, symbol] : self.symbols)
        if (symbol.st_value == reinterpret_cast<std::uintptr_t>(kernel))
            return name;
    return "?";
}

} // namespace

// With the order of the labels, which a whole run shows, this ties each label to its kernel.
TEST_CASE("the order of the kernels") {
    std::string order;
    for (const auto sections : {processor_sections, fpu_sections})
        for (const Section& section : sections)
            for (const Measurement& measurement : section.measurements)
                order += name_of(measurement.kernel) + " ";
    // Memory sections hold one kernel each, so they need a loop of their own.
    for (const MemorySection& section : memory_sections)
        order += name_of(section.kernel) + " ";
    CHECK(order == "MOVEAXC MOVEAXEBX XCHGEAXEBX "
                   "CMPEAXC CMPEAXEBX INCEAX ADDEAXC ADDEAXEBX LEA SHLEAXC SHREAXC MULEBX DIVEBX "
                   "NOTEAX OREAXC OREAXEBX "
                   "PUSHEAXPOPEBX MOVEAXL MOVLEAX MOVLC "
                   "JMPNEXTC30 JMPBACKC30 NEXTYDC30 BACKYDC30 NEXTNEYD BACKNEYD "
                   "MOVYX MOVLROUNDX FADD FCOM FMUL FDIV MOVYABSX MOVYSQRTX "
                   "MOVYSINX MOVSCSINCOSX MOVYTANX MOVYARCTANX MOVYEXP2X MOVYLOG2X "
                   "WRITE32BIT0TOOZY WRITE16BIT0TOOZY READ32BITECXFROMOZY READ16BITCXFROMOZY "
                   "COPY32BITOZYAREA COPY16BITOZYAREA ");
}

TEST_CASE("a run computes in single precision, and toward zero from the second FPU line on") {
    const Outcome outcome = run([] {
        // A trial of 1.37 seconds outlasts the default check time of 1 second, so a single pass
        // counts: 1000 / 1.37 is about 729.927 Hz.
        script_clock(0, {137});
        opmeter_main();
    });
    CAPTURE(outcome.report);
    // The two rates are neighbouring singles. Rounding toward zero makes the 1.37 seconds slightly
    // shorter, so the quotient lands one step higher although it is cut as well.
    for (const std::string text :
         {"mov eax, 347:  7.299270020E+02 Hz (420041984%)",
          "y:=x:  7.299270020E+02 Hz (420041984%)", "settings):  7.299270629E+02 Hz (420041920%)",
          "y:=log2(x):  7.299270629E+02 Hz (420041920%)"})
        CHECK(outcome.report.find(text) != std::string::npos);
}

TEST_CASE("each group sets its own prefix base") {
    const struct {
        void (*driver)();
        std::string first_result;
    } cases[] = {
        // 1024 passes in a hundredth of a second.
        {TESTINGPROCESSOR, "mov eax, 347: 102 MHz"},
        {TESTINGFPU, "y:=x: 102 MHz"},
        {TESTINGOZY, "speed=350 Mb/s"},
    };
    // The memory result tells the bases apart: 350 M at base 1024 would read 367 M at base 1000.
    for (const auto& row : cases) {
        const Outcome outcome = run(reporting([&] {
            // The trials of 1 to 512 passes take no time and do not exceed a CHECKTIME of 0. The
            // eleventh, with 1024 passes, takes one hundredth and ends the search.
            script_clock(0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
            CHECKTIME = 0;
            // The driver is called without main, so the operands have to be set here.
            preset_operands();
            row.driver();
        }));
        CAPTURE(outcome.report);
        CHECK(outcome.report.find(row.first_result) != std::string::npos);
    }
}

TEST_CASE("the memory group writes to every page of the buffer, so that none is missing") {
    // The kernels never reach the top of either half, so only that preparation can show there.
    const Outcome outcome = run(reporting([] {
        script_clock(0, {200});
        // Filling with ones first makes a zero in a page proof that the group wrote there.
        OZY.fill(1);
        TESTINGOZY();
        // Covers 2048 pages of 4096 elements. A page without a single zero is named on stderr, so
        // the empty error text below means that none was missed.
        for (std::size_t page = 0; page < 2048; ++page)
            if (std::count(&OZY[page * 4096], &OZY[page * 4096] + 4096, 0) == 0)
                std::fprintf(stderr, "page %zu; ", page);
    }));
    CHECK(outcome.exit_code == 0);
    CHECK(outcome.errors == "");
}
