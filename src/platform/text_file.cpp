#include "platform/text_file.h"

#include "platform/descriptor.h"
#include "platform/program.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A break reads this and the file behind it, so both change only while signals are held.
TextFile* open_file = nullptr;

Error creation_error(int reason) {
    switch (reason) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
    case EILSEQ:
        return Error::path_not_found;
    case EMFILE:
    case ENFILE:
        return Error::no_file_handle;
    case ENOSPC:
    case EDQUOT:
        return Error::write_failed;
    default:
        return Error::access_denied;
    }
}

// The name is the user's own text, and must not steer the terminal that shows it.
ShortString printable(std::string_view name) {
    ShortString text;
    for (const char character : name)
        text += static_cast<unsigned char>(character) < ' ' || character == 0x7F ? '?' : character;
    return text;
}

[[noreturn]] void fail_to_create(const TextFile& file, int reason) {
    fail(creation_error(reason),
         {"cannot create '", printable(file.name), "': ", std::strerror(reason)});
}

[[noreturn]] void fail_to_write(const TextFile& file, int reason) {
    fail(Error::write_failed,
         {"cannot write to '", printable(file.name), "': ", std::strerror(reason)});
}

void flush(TextFile& file) {
    if (!write_fully(file.descriptor, file.unwritten))
        fail_to_write(file, errno);
}

} // namespace

void ASSIGN(TextFile& file, const ShortString& name) {
    file.name = name;
}

void REWRITE(TextFile& file) {
    // The system would take a NUL for the end of the name, and empty some other file.
    if (file.name.view().find('\0') != std::string_view::npos)
        fail_to_create(file, EINVAL);
    std::array<char, ShortString::capacity + 1> path{};
    file.name.view().copy(path.data(), ShortString::capacity);

    const int descriptor = open(path.data(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY, 0666);
    if (descriptor < 0)
        fail_to_create(file, errno);
    // Signals are held during a write, so a stalled pipe or device must not block in one.
    fcntl(descriptor, F_SETFL, O_NONBLOCK);

    const SignalsHeld held;
    struct stat status {};
    file.descriptor = descriptor;
    file.is_device = fstat(descriptor, &status) == 0 && S_ISCHR(status.st_mode);
    open_file = &file;
}

void write_file(TextFile& file, std::string_view text) {
    const SignalsHeld held;
    while (!text.empty()) {
        if (file.unwritten.size() == file.buffer.size())
            flush(file);
        const std::size_t used = file.unwritten.size();
        const std::size_t taken = text.copy(&file.buffer[used], file.buffer.size() - used);
        file.unwritten = {file.buffer.data(), used + taken};
        text.remove_prefix(taken);
    }
    if (file.is_device)
        flush(file);
}

void CLOSE(TextFile& file) {
    const SignalsHeld held;
    flush(file);
    open_file = nullptr;
    if (close(file.descriptor) != 0)
        fail_to_write(file, errno);
    file.descriptor = -1;
}

void rescue_open_file() {
    if (open_file == nullptr)
        return;
    write_last_words(open_file->descriptor, open_file->unwritten);
    close(open_file->descriptor);
}
