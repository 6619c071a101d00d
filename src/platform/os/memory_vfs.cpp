// makeMemoryVfs(): the name table and the file nodes in memory, under one
// mutex for the names; each node guards its own bytes and locks.
//
// It behaves like realVfs() except that opening a new file needs no folder
// made first, and folders carry no modification time.

#include <cerrno>
#include <mutex>

#include "platform/os/file.h"
#include "platform/os/io_error_text.h"
#include "platform/os/memory_file.h"
#include "platform/os/memory_names.h"

namespace plat::os {
namespace {

using detail::ioError;
using detail::MemoryNode;
using detail::normalize;

// Lookups go by the normalized path, while errors quote the path as the caller gave it. The checks
// in a method and the change of names that follows them share one hold of mutex_, so no other
// thread can alter the names in between.
class MemoryVfs final : public Vfs {
public:
    std::unique_ptr<File> open(const std::string& rawPath, OpenMode mode) override {
        const std::string path = normalize(rawPath);
        if (mode.readOnly && mode.truncate) throw ioError(detail::kOpen, rawPath, EINVAL);
        // Shared ownership keeps the node alive after mutex_ is released, even if another thread
        // removes or replaces the name before the File is built.
        std::shared_ptr<MemoryNode> node;
        {
            // Lookup and insertion form one step: of two threads creating the same name, the
            // second finds the node of the first instead of putting a new one in its place.
            std::lock_guard guard(mutex_);
            node = names_.file(path);
            if (node == nullptr) {
                // Tested before mode.create, so a folder's name is refused with EISDIR and never
                // gains a file node beside it.
                if (names_.isFolder(path)) throw ioError(detail::kOpen, rawPath, EISDIR);
                if (!mode.create) throw ioError(detail::kOpen, rawPath, ENOENT);
                if (names_.fileOnTheWay(path)) throw ioError(detail::kOpen, rawPath, ENOTDIR);
                node = std::make_shared<MemoryNode>();
                node->touch();  // not yet shared: no lock needed
                names_.setFile(path, node);
            }
        }
        // The name mutex is released by now, so a thread waiting here for a node's bytes does not
        // hold up lookups of other names.
        if (mode.truncate) {
            std::lock_guard nodeGuard(node->mutex);
            node->bytes.clear();
            node->touch();
        }
        return std::make_unique<detail::MemoryFile>(std::move(node), rawPath, mode.readOnly);
    }

    bool exists(const std::string& rawPath) override {
        const std::string path = normalize(rawPath);
        std::lock_guard guard(mutex_);
        return names_.file(path) != nullptr || names_.isFolder(path);
    }

    bool isDirectory(const std::string& rawPath) override {
        const std::string path = normalize(rawPath);
        std::lock_guard guard(mutex_);
        return names_.isFolder(path);
    }

    void remove(const std::string& rawPath) override {
        const std::string path = normalize(rawPath);
        std::lock_guard guard(mutex_);
        // A missing path is no error, as in the POSIX version: neither branch applies and the call
        // returns quietly.
        if (names_.removeFile(path)) return;
        if (names_.isFolder(path)) throw ioError(detail::kRemove, rawPath, EISDIR);
    }

    void rename(const std::string& rawFrom, const std::string& rawTo) override {
        const std::string from = normalize(rawFrom), to = normalize(rawTo);
        auto fail = [&](int e) {
            return IoError(rawFrom,
                           std::string(detail::kRename) + " " + rawFrom + " в " + rawTo + ": " +
                               detail::systemText(e),
                           e);
        };
        std::lock_guard guard(mutex_);
        if (auto node = names_.file(from)) {
            // Tested after the lookup, so renaming a missing path to itself still ends in ENOENT.
            if (from == to) return;
            if (names_.isFolder(to)) throw fail(EISDIR);
            if (names_.fileOnTheWay(to)) throw fail(ENOTDIR);
            // `node` holds its own reference, so the bytes outlive the removal of the old name.
            names_.removeFile(from);
            names_.setFile(to, std::move(node));  // replaces `to` in one step
            return;
        }
        if (!names_.isFolder(from)) throw fail(ENOENT);
        // Without this return, a folder with entries renamed to itself would reach the ENOTEMPTY
        // test below and fail.
        if (from == to) return;
        if (names_.file(to) != nullptr) throw fail(ENOTDIR);
        // The added slash limits the match to whole names: from "a/b", the target "a/b/c" starts
        // with "a/b/" and is refused, while "a/bc" passes.
        if (to.compare(0, from.size() + 1, from + "/") == 0) throw fail(EINVAL);  // into itself
        // An existing target folder is acceptable as long as it is empty.
        if (names_.hasEntries(to)) throw fail(ENOTEMPTY);
        names_.moveFolder(from, to);
    }

    void createDirectories(const std::string& rawPath) override {
        const std::string path = normalize(rawPath);
        std::lock_guard guard(mutex_);
        // A file at the path itself and a file in place of one of its parents both give ENOTDIR.
        if (names_.file(path) != nullptr || names_.fileOnTheWay(path))
            throw ioError(detail::kMakeDir, rawPath, ENOTDIR);
        names_.addFolder(path);
    }

    std::vector<std::string> list(const std::string& rawDir) override {
        const std::string dir = normalize(rawDir);
        std::lock_guard guard(mutex_);
        return names_.list(dir);
    }

    void syncDirectory(const std::string& rawDir) override {
        // There is nothing to flush, so the folder's existence is all that is tested.
        // isDirectory() takes mutex_ itself; locking it here as well would deadlock, as std::mutex
        // is not recursive.
        if (!isDirectory(rawDir)) throw ioError(detail::kSyncDir, rawDir, ENOENT);
    }

    int64_t modifiedTime(const std::string& rawPath) override {
        std::shared_ptr<MemoryNode> node;
        {
            std::lock_guard guard(mutex_);
            node = names_.file(normalize(rawPath));
        }
        // 0 means "no time known".
        if (node == nullptr) return 0;
        std::lock_guard nodeGuard(node->mutex);
        return node->modified;
    }

private:
    std::mutex mutex_;  // guards names_, not the files' bytes
    detail::MemoryNames names_;
};

}  // namespace

std::unique_ptr<Vfs> makeMemoryVfs() {
    return std::make_unique<MemoryVfs>();
}

}  // namespace plat::os
