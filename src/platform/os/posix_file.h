#pragma once
// A File over a POSIX descriptor.  Private to platform/os; reached through
// realVfs().
//
// Locks are open-file-description locks (F_OFD_*): they belong to this object's
// descriptor, so two PosixFile objects of one process exclude each other, and
// closing the descriptor drops them.  A child made by fork() shares the
// descriptor and therefore its locks until it closes it or ends.

#include <string>

#include "platform/os/file.h"

namespace plat::os::detail {

class PosixFile final : public File {
public:
    /// Takes ownership of `fd`.
    PosixFile(int fd, std::string path, bool readOnly);
    ~PosixFile() override;
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    using File::write;
    const std::string& path() const override { return path_; }
    size_t read(uint64_t offset, std::span<std::byte> out) override;
    void write(uint64_t offset, std::span<const std::byte> data) override;
    uint64_t size() override;
    void truncate(uint64_t size) override;
    void sync() override;
    bool lock(uint64_t offset, uint64_t length, LockKind kind, bool wait) override;
    void unlock(uint64_t offset, uint64_t length) override;
    bool canLock(uint64_t offset, uint64_t length, LockKind kind) override;

private:
    void refuseExclusiveWhenReadOnly(LockKind kind) const;

    int fd_;
    std::string path_;
    bool readOnly_;
};

}  // namespace plat::os::detail
