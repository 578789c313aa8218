#include "platform/keyboard.h"

#include "platform/descriptor.h"
#include "platform/program.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr std::size_t longest_typed_line = 254;

std::optional<termios> modes_found;

// One byte at a time, so that what follows the last answer stays for the next reader.
std::optional<char> read_character() {
    for (;;) {
        char character = 0;
        const ssize_t count = read(STDIN_FILENO, &character, 1);
        if (count > 0)
            return character;
        if (count == 0)
            return std::nullopt;
        if (errno != EINTR && errno != EAGAIN)
            fail(Error::read_failed, {"cannot read standard input: ", std::strerror(errno)});
        wait_for(STDIN_FILENO, POLLIN);
    }
}

} // namespace

bool keyboard_is_terminal() {
    return modes_found.has_value();
}

ShortString read_line() {
    ShortString line;
    bool after_return = false;
    for (auto next = read_character(); next && next != '\n'; next = read_character()) {
        // Only the next character shows whether a CR belongs to the text.
        if (after_return)
            line += '\r';
        after_return = next == '\r';
        if (!after_return)
            line += *next;
    }
    return keyboard_is_terminal() ? ShortString(line.view().substr(0, longest_typed_line)) : line;
}

void set_echo(bool on) {
    if (!modes_found)
        return;
    termios modes = *modes_found;
    modes.c_iflag |= ICRNL;
    modes.c_lflag &= ~(ECHO | ECHONL);
    modes.c_lflag |= ICANON | ISIG | (on ? ECHO : 0);
    modes.c_cc[VINTR] = _POSIX_VDISABLE;
    // A trial that was suspended would count the pause as work.
    modes.c_cc[VSUSP] = _POSIX_VDISABLE;
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

void open_keyboard() {
    if (termios modes{}; tcgetattr(STDIN_FILENO, &modes) == 0)
        modes_found = modes;
}

void close_keyboard() {
    if (modes_found)
        tcsetattr(STDIN_FILENO, TCSANOW, &*modes_found);
}
