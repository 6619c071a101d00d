#pragma once
// Pager: the bytes of one table file, cached in pages and kept apart from the
// file while a transaction writes them.
//
// Contract:
// - The file is read in 4 KiB pages.  Clean pages sit in a bounded LRU cache
//   (PagerOptions::cacheBytes); the pages written by the running transaction
//   sit in the overlay until commit, and every read sees the overlay.
// - The cache is valid only while nobody else changed the file.  The table
//   checks its change counter under its read or write lock (see
//   Participant::changed in transaction.h) and calls dropCache() when it moved.
// - Writes are refused (std::logic_error) unless the pager's table has joined
//   the running transaction (Transaction::enlist); the transaction journals,
//   writes and retires the overlay at commit and drops it at rollback.
// - Sequential scans use readUncached() with large chunks (about 256 KiB): the
//   chunks pass the cache by, so a scan of a large table neither thrashes it
//   nor grows memory.
// - The overlay stays below PagerOptions::spillBytes.  Pages appended past the
//   file's committed end are written to the file early: readers never see
//   them, because everything that refers to them is still in the overlay, and
//   a rollback cuts the file back to its committed size.  When that is not
//   enough, the transaction journals the overlay's pages and writes them early
//   too (see the spill hook), keeping readers out until its end.
// - One pager is used by one thread at a time.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/os/file.h"
#include "platform/tables/storage/byte_store.h"

namespace plat::tables {

constexpr size_t kPageSize = 4096;

struct PagerOptions {
    size_t cacheBytes = size_t{4} << 20;  // clean pages kept
    size_t spillBytes = size_t{8} << 20;  // overlay beyond which pages go to the file early
};

class Pager final : public ByteStore {
public:
    explicit Pager(std::unique_ptr<os::File> file, PagerOptions options = {});
    ~Pager() override;
    Pager(const Pager&) = delete;
    Pager& operator=(const Pager&) = delete;

    const std::string& name() const override { return file_->path(); }
    uint64_t size() override { return size_; }
    void read(uint64_t offset, std::span<std::byte> out) override;
    void write(uint64_t offset, std::span<const std::byte> data) override;
    void resize(uint64_t size) override;

    /// Like read(), but the pages read from the file are not cached.  For
    /// sequential scans, and for reading a header as the file holds it now.
    void readUncached(uint64_t offset, std::span<std::byte> out);
    /// Forgets the cached pages and re-reads the file's size.  The overlay
    /// stays.
    void dropCache();

    /// The open file; the .dbf's carries the table's locks (lock_map.h).
    os::File& file() { return *file_; }
    /// Bytes of clean pages held in the cache.
    size_t cachedBytes() const { return cache_.size() * kPageSize; }
    /// True when the running transaction changed this file.
    bool dirty() const { return !overlay_.empty() || !spilled_.empty() || size_ != committedSize_; }

    // --- used by the transaction (transaction.h) ---------------------------

    /// Size of the file as last committed.
    uint64_t committedSize() const { return committedSize_; }
    /// The committed pages that a commit overwrites or cuts off, ascending:
    /// their images go to the journal.
    std::vector<uint64_t> pagesToJournal() const;
    /// The committed content of page `number` (cut at the committed end).
    std::vector<std::byte> committedPage(uint64_t number);
    void setWritable(bool writable) { writable_ = writable; }
    /// Called when the overlay outgrows its budget; it journals
    /// pagesToJournal() and then calls spillOverlay().
    void setSpillHook(std::function<void()> hook) { spillHook_ = std::move(hook); }
    /// These committed pages' images are in the journal already.
    void markJournaled(const std::vector<uint64_t>& pages);
    /// Writes the first `length` bytes of the file as the overlay has them,
    /// ahead of the rest (not synced; the overlay stays as it is).  For the
    /// change mark that a commit makes durable before its pages.
    void writeAhead(size_t length);
    /// Writes the overlay to the file before the commit (not synced).
    void spillOverlay();
    /// Writes the overlay and the new size to the file (not synced).
    void writeOverlay();
    /// After a commit: the overlay becomes the committed content.
    void adoptOverlay();
    /// After a rollback: the overlay is dropped.
    void discardOverlay();

private:
    using Page = std::vector<std::byte>;
    struct Cached {
        Page bytes;
        std::list<uint64_t>::iterator lru;
    };

    const Page& cleanPage(uint64_t number);
    void readFromFile(uint64_t offset, std::span<std::byte> out);
    void cachePage(uint64_t number, Page bytes);
    Page& overlayPage(uint64_t number);
    void spillAppended();

    std::unique_ptr<os::File> file_;
    PagerOptions options_;
    uint64_t size_ = 0;           // logical size, the overlay included
    uint64_t committedSize_ = 0;  // size as last committed
    uint64_t fileSize_ = 0;       // what the file holds now (spilled pages included)
    uint64_t zeroFrom_ = 0;  // the lowest size of this transaction: past it, unwritten bytes are 0
    bool writable_ = false;
    std::map<uint64_t, Page> overlay_;
    std::set<uint64_t> spilled_;    // pages of this transaction already in the file
    std::set<uint64_t> journaled_;  // committed pages whose images are journalled
    std::function<void()> spillHook_;
    std::unordered_map<uint64_t, Cached> cache_;
    std::list<uint64_t> lru_;  // most recently used first
};

}  // namespace plat::tables
