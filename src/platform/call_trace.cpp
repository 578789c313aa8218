#include "platform/call_trace.h"

// The linker's marks around the program's code.
extern "C" const char __executable_start[], etext[];

namespace {

void add_if_own(CallTrace& trace, std::uintptr_t place) {
    const bool own = place >= reinterpret_cast<std::uintptr_t>(__executable_start) &&
                     place < reinterpret_cast<std::uintptr_t>(etext);
    if (own && trace.depth < trace.places.size())
        trace.places[trace.depth++] = static_cast<std::uint32_t>(place);
}

} // namespace

CallTrace trace_calls(std::uintptr_t place, const Frame* innermost, const Frame* outermost) {
    CallTrace trace;
    add_if_own(trace, place);
    // A library may keep anything in the frame pointer, so a link counts only if it leads up the
    // stack.
    for (const Frame* frame = innermost; frame < outermost; frame = frame->caller) {
        add_if_own(trace, frame->return_address);
        if (frame->caller <= frame)
            break;
    }
    return trace;
}
