// MemoryFile: reads and writes straight into the node's vector.

#include "platform/os/memory_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>
#include <stdexcept>

#include "platform/os/io_error_text.h"

namespace plat::os::detail {

namespace {
// Plays a disk file in memory: every operation takes the node's mutex, then works on the shared
// bytes or lock table. Locks are recorded under the address of the MemoryFile, so two objects open
// on one node exclude each other. Whatever frees or weakens a lock wakes all waiters, which then
// test their own ranges again.
constexpr uint64_t kMaxMemoryFileSize = uint64_t{1} << 32;
}  // namespace

void MemoryNode::touch() {
    using namespace std::chrono;
    modified = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

MemoryFile::MemoryFile(std::shared_ptr<MemoryNode> node, std::string path, bool readOnly)
    : node_(std::move(node)), path_(std::move(path)), readOnly_(readOnly) {}

MemoryFile::~MemoryFile() {
    // The local guard lets go of the mutex before the members are destroyed, which matters when
    // node_ is the last owner of the node.
    std::lock_guard guard(node_->mutex);
    if (node_->locks.empty()) return;
    node_->locks.clearOwner(this);
    node_->released.notify_all();
}

size_t MemoryFile::read(uint64_t offset, std::span<std::byte> out) {
    std::lock_guard guard(node_->mutex);
    const auto& bytes = node_->bytes;
    // Also keeps the subtraction below from wrapping. With 10 bytes, a read of 8 at offset 6
    // returns 4.
    if (offset >= bytes.size()) return 0;
    const size_t n = std::min<uint64_t>(out.size(), bytes.size() - offset);
    if (n > 0) std::memcpy(out.data(), bytes.data() + offset, n);
    return n;
}

void MemoryFile::write(uint64_t offset, std::span<const std::byte> data) {
    if (readOnly_) throw ioError(kWrite, path_, EBADF);
    std::lock_guard guard(node_->mutex);
    // Bounding both parts first keeps their sum from overflowing; resizeLocked then refuses an end
    // past the limit.
    if (data.size() > kMaxMemoryFileSize || offset > kMaxMemoryFileSize)
        throw ioError(kWrite, path_, EFBIG);
    const uint64_t end = offset + data.size();
    // A write past the end fills the gap with zeros; one inside the file never shortens it.
    if (end > node_->bytes.size()) resizeLocked(end, kWrite);
    if (!data.empty()) std::memcpy(node_->bytes.data() + offset, data.data(), data.size());
    node_->touch();
}

uint64_t MemoryFile::size() {
    std::lock_guard guard(node_->mutex);
    return node_->bytes.size();
}

void MemoryFile::truncate(uint64_t size) {
    if (readOnly_) throw ioError(kTruncate, path_, EINVAL);
    std::lock_guard guard(node_->mutex);
    resizeLocked(size, kTruncate);
    node_->touch();
}

void MemoryFile::resizeLocked(uint64_t size, std::string_view action) {
    // No table file reaches 4 GiB (their offsets have 32 bits), so a larger
    // size is a wrong offset: refuse it as a file system refuses a file too
    // large, before zero-filling terabytes.
    if (size > kMaxMemoryFileSize) throw ioError(action, path_, EFBIG);
    // Memory plays the disk: when it runs out, the disk is full.
    try {
        // A failed resize leaves the vector as it was, so the file keeps its old contents.
        node_->bytes.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        throw ioError(action, path_, ENOSPC);
    } catch (const std::length_error&) {
        throw ioError(action, path_, ENOSPC);
    }
}

bool MemoryFile::lock(uint64_t offset, uint64_t length, LockKind kind, bool wait) {
    checkLockRange(path_, offset, length);
    if (readOnly_ && kind == LockKind::Exclusive) throw ioError(kLock, path_, EBADF);
    const uint64_t end = offset + length;
    std::unique_lock guard(node_->mutex);
    if (node_->locks.conflicts(this, offset, end, kind)) {
        if (!wait) return false;
        // Waiting releases the mutex, so holders can unlock meanwhile. The test runs again after
        // each wake-up, as the lock that went may cover another range.
        node_->released.wait(guard,
                             [&] { return !node_->locks.conflicts(this, offset, end, kind); });
    }
    const bool weakens = kind == LockKind::Shared;  // may turn an exclusive range shared
    node_->locks.set(this, offset, end, kind);
    // Waiters for a shared lock may now get in beside this one.
    if (weakens) node_->released.notify_all();
    return true;
}

void MemoryFile::unlock(uint64_t offset, uint64_t length) {
    checkLockRange(path_, offset, length);
    std::lock_guard guard(node_->mutex);
    node_->locks.clear(this, offset, offset + length);
    // All are woken, because waiters for different ranges share one condition variable.
    node_->released.notify_all();
}

bool MemoryFile::canLock(uint64_t offset, uint64_t length, LockKind kind) {
    checkLockRange(path_, offset, length);
    std::lock_guard guard(node_->mutex);
    // The answer may be outdated once the mutex is released; only lock() reserves the range.
    return !node_->locks.conflicts(this, offset, offset + length, kind);
}

}  // namespace plat::os::detail
