#include "platform/program.h"

#include "platform/call_trace.h"
#include "platform/console.h"
#include "platform/descriptor.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "platform/x87.h"

#include <algorithm>

#include <ucontext.h>
#include <unistd.h>

namespace {

#ifdef __x86_64__
constexpr int instruction_pointer = REG_RIP;
#else
constexpr int instruction_pointer = REG_EIP;
#endif

struct Ending {
    int signal;
    int code;
    std::string_view cause;
};

constexpr int fault_code = static_cast<int>(Error::processor_fault);

constexpr Ending endings[] = {
    {SIGQUIT, 128 + SIGQUIT, "stopped by a break (SIGQUIT)"},
    {SIGINT, 128 + SIGINT, "stopped by a break (SIGINT)"},
    {SIGTERM, 128 + SIGTERM, "stopped by a break (SIGTERM)"},
    {SIGHUP, 128 + SIGHUP, "stopped by a break (SIGHUP)"},
    // These would otherwise end the program with its last results unsaved and the echo off.
    {SIGXCPU, 128 + SIGXCPU, "stopped by the limit on processor time"},
    {SIGABRT, 128 + SIGABRT, "stopped by SIGABRT"},
    {SIGALRM, 128 + SIGALRM, "stopped by SIGALRM"},
    {SIGUSR1, 128 + SIGUSR1, "stopped by SIGUSR1"},
    {SIGUSR2, 128 + SIGUSR2, "stopped by SIGUSR2"},
    {SIGFPE, fault_code, "invalid floating-point operation"},
    {SIGSEGV, fault_code, "invalid memory access"},
    {SIGBUS, fault_code, "bus error"},
    {SIGILL, fault_code, "invalid instruction"},
    {SIGTRAP, fault_code, "unexpected trap"},
};

const Frame* outermost_frame = nullptr;

ShortString address_text(std::uint32_t address) {
    ShortString text("$");
    for (int shift = 28; shift >= 0; shift -= 4)
        text += "0123456789ABCDEF"[(address >> shift) & 0xF];
    return text;
}

// Even the deepest trace fits into one short string. Where no place could be had, it shows as 0.
void write_report(int code, const CallTrace& trace) {
    ShortString report = ShortString("Runtime error ") + integer_text(code) + " at " +
                         address_text(trace.places[0]) + line_end;
    for (std::size_t level = 0; level < std::max<std::size_t>(trace.depth, 1); ++level)
        report = report + "  " + address_text(trace.places[level]) + line_end;
    write_last_words(STDOUT_FILENO, report + line_end);
}

// Runs with all signals held, also inside a handler, so all that it calls is async-signal-safe.
[[noreturn]] void end_abnormally(int code, std::initializer_list<std::string_view> cause,
                                 const CallTrace& trace) {
    rescue_open_file();
    finish_program();
    write_report(code, trace);
    write_last_words(STDERR_FILENO, "opmeter: ");
    for (const std::string_view piece : cause)
        write_last_words(STDERR_FILENO, piece);
    write_last_words(STDERR_FILENO, "\n");
    _exit(code);
}

Ending ending_for(const siginfo_t& info) {
    if (info.si_signo == SIGFPE && (info.si_code == FPE_FLTDIV || info.si_code == FPE_INTDIV))
        return {SIGFPE, static_cast<int>(Error::zero_divide), "division by zero"};
    if (info.si_signo == SIGFPE && info.si_code == FPE_FLTOVF)
        return {SIGFPE, static_cast<int>(Error::overflow), "floating-point overflow"};
    return *std::ranges::find(endings, info.si_signo, &Ending::signal);
}

void on_signal(int, siginfo_t* info, void* context) {
    const auto place = static_cast<ucontext_t*>(context)->uc_mcontext.gregs[instruction_pointer];
    const auto* const frame = static_cast<const Frame*>(__builtin_frame_address(0));
    const Ending ending = ending_for(*info);
    end_abnormally(ending.code, {ending.cause}, trace_calls(place, frame, outermost_frame));
}

void catch_signals() {
    struct sigaction action {};
    action.sa_sigaction = on_signal;
    action.sa_flags = SA_SIGINFO;
    sigfillset(&action.sa_mask);
    for (const Ending& ending : endings)
        sigaction(ending.signal, &action, nullptr);

    // With these two ignored the write fails instead, and is reported like any other.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    // A signal mask is inherited, and the parent's might shut out a break.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

} // namespace

[[gnu::noinline]] void start_program() {
    outermost_frame = static_cast<const Frame*>(__builtin_frame_address(0))->caller;
    open_console();
    open_keyboard();
    catch_signals();
    // The terminal changes only now that every end puts it back.
    set_echo(true);
    x87::load_control_word(x87::start_word);
}

void finish_program() {
    close_keyboard();
    close_console();
}

[[gnu::noinline]] void fail(Error error, std::initializer_list<std::string_view> cause) {
    const SignalsHeld held;
    // The place of the failure is this frame's return address, so no other is handed in.
    const auto* const frame = static_cast<const Frame*>(__builtin_frame_address(0));
    end_abnormally(static_cast<int>(error), cause, trace_calls(0, frame, outermost_frame));
}

SignalsHeld::SignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &held_before);
}

SignalsHeld::~SignalsHeld() {
    sigprocmask(SIG_SETMASK, &held_before, nullptr);
}
