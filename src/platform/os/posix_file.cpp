// PosixFile: pread/pwrite loops, fsync and OFD locks.

#include "platform/os/posix_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/io_error_text.h"

namespace plat::os::detail {

namespace {

struct flock lockRequest(short type, uint64_t offset, uint64_t length) {
    struct flock fl = {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(offset);
    fl.l_len = static_cast<off_t>(length);
    fl.l_pid = 0;  // required by the OFD commands
    return fl;
}

short lockType(LockKind kind) {
    return kind == LockKind::Shared ? F_RDLCK : F_WRLCK;
}

}  // namespace

PosixFile::PosixFile(int fd, std::string path, bool readOnly)
    : fd_(fd), path_(std::move(path)), readOnly_(readOnly) {}

PosixFile::~PosixFile() {
    ::close(fd_);
}  // drops every lock of this File

size_t PosixFile::read(uint64_t offset, std::span<std::byte> out) {
    size_t done = 0;
    while (done < out.size()) {
        const ssize_t n =
            ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ioError(kRead, path_, errno);
        }
        if (n == 0) break;  // end of file
        done += static_cast<size_t>(n);
    }
    return done;
}

void PosixFile::write(uint64_t offset, std::span<const std::byte> data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::pwrite(fd_, data.data() + done, data.size() - done,
                                   static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ioError(kWrite, path_, errno);
        }
        if (n == 0) throw ioError(kWrite, path_, ENOSPC);  // no progress: the disk is full
        done += static_cast<size_t>(n);
    }
}

uint64_t PosixFile::size() {
    struct stat st;
    if (::fstat(fd_, &st) != 0) throw ioError(kSize, path_, errno);
    return static_cast<uint64_t>(st.st_size);
}

void PosixFile::truncate(uint64_t size) {
    while (::ftruncate(fd_, static_cast<off_t>(size)) != 0) {
        if (errno != EINTR) throw ioError(kTruncate, path_, errno);
    }
}

void PosixFile::sync() {
    // fsync rather than fdatasync: on this program's disks both cost the same,
    // and fsync leaves no doubt about the size of a file that grew.
    while (::fsync(fd_) != 0) {
        if (errno != EINTR) throw ioError(kSync, path_, errno);
    }
}

void PosixFile::refuseExclusiveWhenReadOnly(LockKind kind) const {
    // The kernel wants a descriptor open for writing for a write lock; say so
    // before it answers with a bare EBADF.
    if (readOnly_ && kind == LockKind::Exclusive) throw ioError(kLock, path_, EBADF);
}

bool PosixFile::lock(uint64_t offset, uint64_t length, LockKind kind, bool wait) {
    checkLockRange(path_, offset, length);
    refuseExclusiveWhenReadOnly(kind);
    struct flock fl = lockRequest(lockType(kind), offset, length);
    for (;;) {
        if (::fcntl(fd_, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl) == 0) return true;
        if (errno == EINTR) continue;
        if (!wait && (errno == EAGAIN || errno == EACCES)) return false;
        throw ioError(kLock, path_, errno);
    }
}

void PosixFile::unlock(uint64_t offset, uint64_t length) {
    checkLockRange(path_, offset, length);
    struct flock fl = lockRequest(F_UNLCK, offset, length);
    while (::fcntl(fd_, F_OFD_SETLK, &fl) != 0) {
        if (errno != EINTR) throw ioError(kUnlock, path_, errno);
    }
}

bool PosixFile::canLock(uint64_t offset, uint64_t length, LockKind kind) {
    // Works on a read-only File too: it then tells whether others hold a
    // conflicting lock.
    checkLockRange(path_, offset, length);
    struct flock fl = lockRequest(lockType(kind), offset, length);
    while (::fcntl(fd_, F_OFD_GETLK, &fl) != 0) {
        if (errno != EINTR) throw ioError(kLock, path_, errno);
    }
    return fl.l_type == F_UNLCK;
}

}  // namespace plat::os::detail
