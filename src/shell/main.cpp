/*
 * Runs the benchmark from the questions to the closing prompt, with the report file open around
 * the three test groups.
 */
#include "fpu/driver.h"
#include "memory/driver.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/program.h"
#include "platform/text_file.h"
#include "platform/x87.h"
#include "processor/driver.h"
#include "shell/dialogue.h"
#include "shell/variables.h"

int main() {
    start_program();
    TEXTBACKGROUND(black);
    TEXTCOLOR(white);
    CLRSCR();

    ask_for_settings();
    ASSIGN(REPORTFILE, REPORTNAME);
    REWRITE(REPORTFILE);
    wait_for_enter("press enter to start program, please!");

    set_echo(false);
    CLRSCR();
    // Has to follow the questions, which leave the typed seconds in X.
    preset_operands();
    // Comes after the questions too, as they need the starting precision.
    SETEXACTLYSINGLE();
    TESTINGPROCESSOR();
    TESTINGFPU();
    TESTINGOZY();
    CLOSE(REPORTFILE);
    set_echo(true);

    TEXTCOLOR(white);
    wait_for_enter("program finished");
    finish_program();
    return 0;
}
