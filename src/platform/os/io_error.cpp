// IoError, the File helpers and the common message wording.

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/os/file.h"
#include "platform/os/io_error_text.h"

namespace plat::os {

// Carries a path and an errno value beside the message, so that callers can test the cause without
// parsing text. The helpers below build on the virtual read and write, and the detail functions
// give system failures and bad lock ranges one wording.
IoError::IoError(std::string path, std::string what, int errnum)
    : std::runtime_error(std::move(what)), path_(std::move(path)), errnum_(errnum) {}

// An exhausted quota counts as a full disk; an errno of 0 does not.
bool IoError::diskFull() const {
    return errnum_ == ENOSPC || errnum_ == EDQUOT;
}

void File::readExact(uint64_t offset, std::span<std::byte> out) {
    const size_t got = read(offset, out);
    // A short read means the end of the file, so there is no retry.
    if (got == out.size()) return;
    throw IoError(path(), "Файл " + path() + " короче ожидаемого: со смещения " +
                              std::to_string(offset) + " прочитано " + std::to_string(got) +
                              " байт из " + std::to_string(out.size()));
}

void File::write(uint64_t offset, std::string_view data) {
    write(offset, std::as_bytes(std::span(data.data(), data.size())));
}

namespace detail {

std::string systemText(int errnum) {
    char buf[256];
    // The GNU strerror_r returns the text, which may or may not lie in buf.
    return strerror_r(errnum, buf, sizeof buf);
}

IoError ioError(std::string_view action, const std::string& path, int errnum) {
    std::string what;
    what.reserve(action.size() + path.size() + 64);
    what.append(action).append(" ").append(path).append(": ").append(systemText(errnum));
    return IoError(path, std::move(what), errnum);
}

void checkLockRange(const std::string& path, uint64_t offset, uint64_t length) {
    constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // Subtracting avoids overflow in offset + length. From kMax - 1 a length of 1 passes and 2 is
    // refused.
    if (length == 0 || offset > kMax || length > kMax - offset) throw ioError(kLock, path, EINVAL);
}

}  // namespace detail
}  // namespace plat::os
