#pragma once
// A file of the memory Vfs.  Private to platform/os; reached through
// makeMemoryVfs().
//
// The bytes and the locks of one file live in a MemoryNode, shared by every
// MemoryFile open on it and by the Vfs's name table; removing or renaming the
// name leaves open files working on the same node, as an inode would.  One
// mutex per node guards its bytes and locks; a waiting lock sleeps on the
// node's condition variable until a holder lets go.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/os/file.h"
#include "platform/os/range_locks.h"

namespace plat::os::detail {

struct MemoryNode {
    std::mutex mutex;
    std::condition_variable released;  // notified whenever a lock goes or weakens
    std::vector<std::byte> bytes;
    int64_t modified = 0;  // milliseconds since 1970
    RangeLocks locks;

    /// Stamps `modified` with the time now; call under the mutex.
    void touch();
};

class MemoryFile final : public File {
public:
    MemoryFile(std::shared_ptr<MemoryNode> node, std::string path, bool readOnly);
    ~MemoryFile() override;  // drops every lock of this File
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    using File::write;
    const std::string& path() const override { return path_; }
    size_t read(uint64_t offset, std::span<std::byte> out) override;
    void write(uint64_t offset, std::span<const std::byte> data) override;
    uint64_t size() override;
    void truncate(uint64_t size) override;
    void sync() override {}
    bool lock(uint64_t offset, uint64_t length, LockKind kind, bool wait) override;
    void unlock(uint64_t offset, uint64_t length) override;
    bool canLock(uint64_t offset, uint64_t length, LockKind kind) override;

private:
    /// Grows or cuts the bytes to `size` (new ones zero); IoError as a full
    /// disk when memory runs out, as a file too large past 4 GiB.  Under the
    /// node's mutex.
    void resizeLocked(uint64_t size, std::string_view action);

    std::shared_ptr<MemoryNode> node_;
    std::string path_;
    bool readOnly_;
};

}  // namespace plat::os::detail
