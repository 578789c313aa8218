/*
 * Writes text to descriptors that may take it only in parts or not at once. Both writers repeat
 * write_some, which removes what went out from the front of the text; write_fully waits as long as
 * it must, write_last_words only for a limited time.
 */
#include "platform/descriptor.h"

#include <cerrno>
#include <csignal>

#include <poll.h>
#include <unistd.h>

namespace {

constexpr int patience_in_milliseconds = 500;

// False for a failure that trying again will not mend.
bool write_some(int descriptor, std::string_view& text) {
    const ssize_t written = write(descriptor, text.data(), text.size());
    if (written < 0)
        return errno == EINTR || errno == EAGAIN;
    // Without an error here, a descriptor that takes nothing would keep write_fully looping.
    if (written == 0) {
        errno = ENOSPC;
        return false;
    }
    text.remove_prefix(written);
    return true;
}

} // namespace

void wait_for(int descriptor, short event) {
    pollfd request{descriptor, event, 0};
    sigset_t none_held;
    sigemptyset(&none_held);
    // The result can be ignored, because the callers simply try their read or write again.
    ppoll(&request, 1, nullptr, &none_held);
}

bool write_fully(int descriptor, std::string_view& text) {
    while (!text.empty()) {
        if (!write_some(descriptor, text))
            return false;
        if (!text.empty())
            wait_for(descriptor, POLLOUT);
    }
    return true;
}

void write_last_words(int descriptor, std::string_view text) {
    pollfd request{descriptor, POLLOUT, 0};
    // The limit applies to each wait, not to the whole text; an interrupted poll also ends the
    // loop.
    while (!text.empty() && poll(&request, 1, patience_in_milliseconds) > 0) {
        const std::size_t length_before = text.size();
        write_some(descriptor, text);
        if (text.size() == length_before)
            return;
    }
}
