// realVfs(): the Vfs over the POSIX file system.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/os/file.h"
#include "platform/os/io_error_text.h"
#include "platform/os/posix_file.h"

namespace plat::os {
namespace {

using detail::ioError;

/// stat(); false when the path does not exist, IoError on other failures.
bool statPath(const std::string& path, struct stat& st) {
    if (::stat(path.c_str(), &st) == 0) return true;
    // ENOTDIR means that a parent in the path is a file, so nothing can exist below it. As stat()
    // follows links, a link to a missing target also counts as not existing.
    if (errno == ENOENT || errno == ENOTDIR) return false;
    throw ioError(detail::kStat, path, errno);
}

// Returns a negative value with errno still set by open(), so callers must read errno before any
// other call. The mode matters when O_CREAT creates the file, and the process umask narrows it.
int openRetrying(const std::string& path, int flags) {
    for (;;) {
        const int fd = ::open(path.c_str(), flags, 0666);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

class PosixVfs final : public Vfs {
public:
    std::unique_ptr<File> open(const std::string& path, OpenMode mode) override {
        // POSIX leaves O_TRUNC with O_RDONLY undefined, so the pair is refused before the system
        // sees it.
        if (mode.readOnly && mode.truncate) throw ioError(detail::kOpen, path, EINVAL);
        // O_CLOEXEC keeps the descriptor out of programs started later; an inherited copy would
        // keep the file's locks held after this File is closed.
        int flags = O_CLOEXEC | (mode.readOnly ? O_RDONLY : O_RDWR);
        if (mode.create) flags |= O_CREAT;
        if (mode.truncate) flags |= O_TRUNC;
        const int fd = openRetrying(path, flags);
        if (fd < 0) throw ioError(detail::kOpen, path, errno);
        // The PosixFile owns fd from here on, so the two throws below close it through its
        // destructor.
        auto file = std::make_unique<detail::PosixFile>(fd, path, mode.readOnly);
        // A folder opens read-only without complaint; it is no file.
        struct stat st;
        if (::fstat(fd, &st) != 0) throw ioError(detail::kOpen, path, errno);
        if (S_ISDIR(st.st_mode)) throw ioError(detail::kOpen, path, EISDIR);
        return file;
    }

    bool exists(const std::string& path) override {
        struct stat st;
        return statPath(path, st);
    }

    bool isDirectory(const std::string& path) override {
        struct stat st;
        return statPath(path, st) && S_ISDIR(st.st_mode);
    }

    void remove(const std::string& path) override {
        // A path that is already gone counts as removed.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            throw ioError(detail::kRemove, path, errno);
    }

    void rename(const std::string& from, const std::string& to) override {
        // rename(2) replaces `to` atomically: a reader sees the old file or the new.
        if (::rename(from.c_str(), to.c_str()) != 0) {
            // Saved first, because building the message may itself change errno.
            const int e = errno;
            throw IoError(from,
                          std::string(detail::kRename) + " " + from + " в " + to + ": " +
                              detail::systemText(e),
                          e);
        }
    }

    void createDirectories(const std::string& path) override {
        if (path.empty()) return;
        // Make each folder of the path in turn, from the root down.
        for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
            // For "/a/b" the parts are "/a" and then "/a/b": at the end of the path find() gives
            // npos, and substr(0, npos) is the whole path.
            const std::string part = path.substr(0, end);
            // Skips the root and the empty steps of doubled or trailing slashes: "a//b" yields
            // "a", "a/" and "a//b", of which the middle one is passed over.
            if (!part.empty() && part.back() != '/') makeOne(part);
            if (end == std::string::npos) break;
        }
    }

    std::vector<std::string> list(const std::string& dir) override {
        std::vector<std::string> names;
        DIR* d = ::opendir(dir.c_str());
        if (d == nullptr) {
            // A missing folder lists as empty, which resolveCaseInsensitive relies on to answer
            // nullopt instead of failing.
            if (errno == ENOENT || errno == ENOTDIR) return names;
            throw ioError(detail::kListDir, dir, errno);
        }
        // Closes the handle on the throw below as well as on the normal return.
        std::unique_ptr<DIR, int (*)(DIR*)> guard(d, ::closedir);
        for (;;) {
            // readdir() returns null both at the end and on failure, and leaves errno alone at the
            // end. Clearing it before each call is what tells the two apart.
            errno = 0;
            const dirent* e = ::readdir(d);
            if (e == nullptr) {
                if (errno != 0) throw ioError(detail::kListDir, dir, errno);
                break;
            }
            const std::string_view name = e->d_name;
            if (name != "." && name != "..") names.emplace_back(name);
        }
        // readdir() promises no order; sorting makes the result repeatable.
        std::sort(names.begin(), names.end());
        return names;
    }

    void syncDirectory(const std::string& dir) override {
        // Syncing the folder makes entries created, renamed or removed in it durable. O_DIRECTORY
        // makes the open fail with ENOTDIR when the path is a file.
        const int fd = openRetrying(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) throw ioError(detail::kSyncDir, dir, errno);
        int rc;
        while ((rc = ::fsync(fd)) != 0 && errno == EINTR) {
        }
        // close() may overwrite errno, so it is kept here; the value has meaning only when rc is
        // not 0.
        const int e = errno;
        ::close(fd);
        // EINVAL: a file system that cannot sync folders; nothing more can be done.
        if (rc != 0 && e != EINVAL) throw ioError(detail::kSyncDir, dir, e);
    }

    int64_t modifiedTime(const std::string& path) override {
        struct stat st;
        if (!statPath(path, st)) return 0;
        // Milliseconds since the epoch: 5 s and 250000000 ns give 5000 + 250 = 5250. The cast
        // comes before the multiplication so that it is done in 64 bits.
        return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    }

private:
    static void makeOne(const std::string& dir) {
        // Tries mkdir() without looking first, so a folder that another process makes at the same
        // moment shows up as EEXIST and is accepted below.
        if (::mkdir(dir.c_str(), 0777) == 0) return;
        const int e = errno;
        struct stat st;
        // If this stat() fails, the error reported is still the one from mkdir(), kept in e.
        if (e == EEXIST && ::stat(dir.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) return;
            throw ioError(detail::kMakeDir, dir, ENOTDIR);
        }
        throw ioError(detail::kMakeDir, dir, e);
    }
};

}  // namespace

Vfs& realVfs() {
    // Built on the first call, which C++ guards against concurrent callers. It has no fields, so
    // sharing one object needs no lock.
    static PosixVfs vfs;
    return vfs;
}

}  // namespace plat::os
