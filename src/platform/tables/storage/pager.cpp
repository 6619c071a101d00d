/*
 * Builds the current view of one table file from layers: overlay pages hold changed bytes,
 * spilled_ names changed pages already in the file, bytes from zeroFrom_ on that the transaction
 * did not write are zeros, and the rest is committed content, kept in the cache. write(), and a
 * cut inside a page, copy that page into the overlay before changing it. Of the four sizes,
 * zeroFrom_ never exceeds committedSize_, and all agree when nothing is pending. writeOverlay()
 * must be followed by adoptOverlay(), and a rollback ends in discardOverlay(); both make the sizes
 * equal again.
 */
#include "platform/tables/storage/pager.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/tables/errors.h"

namespace plat::tables {

namespace {

uint64_t pageOf(uint64_t offset) {
    return offset / kPageSize;
}
// Rounds up, so a partly filled last page counts: 4097 bytes give 2 pages, 4096 give 1 and 0 give
// 0. The result is also the number of the first page wholly past the size.
uint64_t pagesFor(uint64_t size) {
    return (size + kPageSize - 1) / kPageSize;
}

}  // namespace

Pager::Pager(std::unique_ptr<os::File> file, PagerOptions options)
    : file_(std::move(file)), options_(options) {
    fileSize_ = file_->size();
    size_ = committedSize_ = zeroFrom_ = fileSize_;
}

Pager::~Pager() = default;

void Pager::read(uint64_t offset, std::span<std::byte> out) {
    // The subtraction avoids offset + out.size(), which could wrap around for a huge offset and
    // pass the check. An empty read exactly at the end is allowed.
    if (offset > size_ || out.size() > size_ - offset)
        throw FormatError(name(), "Файл " + name() + " короче, чем ожидалось");
    while (!out.empty()) {
        uint64_t page = pageOf(offset);
        size_t at = offset % kPageSize;
        size_t n = std::min(out.size(), kPageSize - at);
        auto dirty = overlay_.find(page);
        const Page& bytes = dirty != overlay_.end() ? dirty->second : cleanPage(page);
        std::memcpy(out.data(), bytes.data() + at, n);
        out = out.subspan(n);
        offset += n;
    }
}

void Pager::readUncached(uint64_t offset, std::span<std::byte> out) {
    if (offset > size_ || out.size() > size_ - offset)
        throw FormatError(name(), "Файл " + name() + " короче, чем ожидалось");
    // Whatever the file holds before the transaction's lowest size is read in
    // one go; the overlay and the zeroed tail are laid over it.
    uint64_t fromFile = offset < zeroFrom_ ? std::min<uint64_t>(out.size(), zeroFrom_ - offset) : 0;
    if (fromFile) readFromFile(offset, out.first(fromFile));
    std::memset(out.data() + fromFile, 0, out.size() - fromFile);
    uint64_t end = offset + out.size();
    // The map's ascending order lets the loop stop at the first page past the range. Only the
    // overlap is copied: for a read at 5000, page 1 contributes from its byte 904 on.
    for (auto it = overlay_.lower_bound(pageOf(offset)); it != overlay_.end(); ++it) {
        uint64_t start = it->first * kPageSize;
        if (start >= end) break;
        uint64_t from = std::max(start, offset), to = std::min(start + kPageSize, end);
        std::memcpy(out.data() + (from - offset), it->second.data() + (from - start), to - from);
    }
    for (uint64_t page : spilled_) {
        uint64_t start = page * kPageSize;
        if (start + kPageSize <= offset || start >= end) continue;
        uint64_t from = std::max(start, offset), to = std::min(start + kPageSize, end);
        readFromFile(from, out.subspan(from - offset, to - from));
    }
}

void Pager::write(uint64_t offset, std::span<const std::byte> data) {
    if (!writable_) throw std::logic_error("write outside a transaction: " + name());
    // Growing first makes the gap between the old end and offset read as zeros.
    if (offset > size_) resize(offset);
    while (!data.empty()) {
        size_t at = offset % kPageSize;
        size_t n = std::min(data.size(), kPageSize - at);
        Page& page = overlayPage(pageOf(offset));
        std::memcpy(page.data() + at, data.data(), n);
        data = data.subspan(n);
        offset += n;
        // The size follows each piece because overlayPage() uses it to tell old pages from new
        // ones. With size 10000, 5000 bytes at 9000 put 3288 bytes into page 2 and raise the size
        // to 12288; page 3 then starts at the end, so it begins as zeros and takes the other 1712.
        size_ = std::max(size_, offset);
    }
    // Checked after the whole write, so one large write can exceed the budget for a while. At the
    // default 8 MiB the 2049th page triggers it. Appended pages go first because they need no
    // journal; the hook runs only if that was not enough.
    if (overlay_.size() * kPageSize > options_.spillBytes) {
        if (zeroFrom_ == committedSize_) spillAppended();
        if (overlay_.size() * kPageSize > options_.spillBytes && spillHook_) spillHook_();
    }
}

void Pager::resize(uint64_t size) {
    if (!writable_) throw std::logic_error("write outside a transaction: " + name());
    if (size < size_) {
        if (size % kPageSize) {  // the tail of the cut page reads as zeros
            Page& page = overlayPage(pageOf(size));
            std::memset(page.data() + size % kPageSize, 0, kPageSize - size % kPageSize);
        }
        // A cut to 6000 bytes keeps pages 0 and 1 and drops the rest. Spilled pages are forgotten
        // too, or a later growth would bring their old bytes back from the file.
        uint64_t firstGone = pagesFor(size);
        overlay_.erase(overlay_.lower_bound(firstGone), overlay_.end());
        spilled_.erase(spilled_.lower_bound(firstGone), spilled_.end());
        // Only lowered during a transaction. If a 20000-byte file is cut to 6000 and grown to
        // 9000, bytes 6000 to 8999 must read as zeros although the file still holds committed
        // bytes there.
        zeroFrom_ = std::min(zeroFrom_, size);
    }
    size_ = size;
}

void Pager::dropCache() {
    cache_.clear();
    lru_.clear();
    // With changes pending the sizes must stay, since pagesToJournal() and the rollback measure
    // against committedSize_.
    if (overlay_.empty() && spilled_.empty() && size_ == committedSize_) {
        fileSize_ = file_->size();
        size_ = committedSize_ = zeroFrom_ = fileSize_;
    }
}

std::vector<uint64_t> Pager::pagesToJournal() const {
    std::vector<uint64_t> pages;
    uint64_t committedPages = pagesFor(committedSize_);
    for (const auto& [number, bytes] : overlay_)
        if (number < committedPages && number * kPageSize < zeroFrom_ && !journaled_.count(number))
            pages.push_back(number);
    size_t changed = pages.size();
    // A cut also destroys committed pages that never entered the overlay. With 20480 committed
    // bytes cut to 6000, the overlay supplies page 1 and this loop adds 2, 3 and 4. The search
    // covers just the first part of the list, which the map delivered in ascending order.
    for (uint64_t number = pageOf(zeroFrom_); number < committedPages; ++number)
        if (!journaled_.count(number) &&
            !std::binary_search(pages.begin(), pages.begin() + changed, number))
            pages.push_back(number);
    std::sort(pages.begin(), pages.end());
    return pages;
}

void Pager::markJournaled(const std::vector<uint64_t>& pages) {
    journaled_.insert(pages.begin(), pages.end());
}

void Pager::writeAhead(size_t length) {
    auto first = overlay_.find(0);
    if (first == overlay_.end()) return;
    size_t n = static_cast<size_t>(std::min<uint64_t>({length, kPageSize, size_}));
    file_->write(0, std::span<const std::byte>(first->second).first(n));
    fileSize_ = std::max<uint64_t>(fileSize_, n);
}

void Pager::spillOverlay() {
    for (auto it = overlay_.begin(); it != overlay_.end();) {
        uint64_t start = it->first * kPageSize;
        uint64_t length = std::min<uint64_t>(kPageSize, size_ - start);
        file_->write(start, std::span<const std::byte>(it->second).first(length));
        fileSize_ = std::max(fileSize_, start + length);
        spilled_.insert(it->first);
        // A cached copy holds the bytes from before the transaction. Left here, it would be served
        // as current once adoptOverlay() clears spilled_.
        auto cached = cache_.find(it->first);
        if (cached != cache_.end()) {
            lru_.erase(cached->second.lru);
            cache_.erase(cached);
        }
        it = overlay_.erase(it);
    }
}

// Ask for a committed page before it is spilled: afterwards its cached copy is gone and the file
// holds the new bytes.
std::vector<std::byte> Pager::committedPage(uint64_t number) {
    auto hit = cache_.find(number);
    if (hit != cache_.end()) return hit->second.bytes;
    Page bytes(kPageSize);
    uint64_t start = number * kPageSize;
    if (start < committedSize_)
        readFromFile(start,
                     std::span(bytes).first(std::min<uint64_t>(kPageSize, committedSize_ - start)));
    return bytes;
}

void Pager::writeOverlay() {
    // Pages first, the cut last: a file is never shorter than its new state
    // while pages still go out.  Bytes past the transaction's lowest size that
    // it did not write are zeros.
    std::vector<std::byte> run;
    uint64_t runStart = 0, next = 0, fileEnd = fileSize_;
    auto flush = [&] {
        if (run.empty()) return;
        uint64_t offset = runStart * kPageSize;
        // Pages are whole in memory but cut at the logical end on the way out: with size 14000,
        // page 3 writes only 1712 bytes.
        uint64_t len = std::min<uint64_t>(run.size(), size_ - offset);
        file_->write(offset, std::span<const std::byte>(run).first(len));
        fileEnd = std::max(fileEnd, offset + len);
        run.clear();
    };
    auto add = [&](uint64_t number, std::span<const std::byte> bytes) {
        // Neighbouring pages are gathered into one write of up to 1 MiB, or 256 pages; a gap in
        // the numbers or a full run starts the next.
        if (number != next || run.size() >= (size_t{1} << 20)) {
            flush();
            runStart = number;
        }
        run.insert(run.end(), bytes.begin(), bytes.end());
        next = number + 1;
    };
    const Page zeros(kPageSize);
    std::map<uint64_t, std::span<const std::byte>> pages(overlay_.begin(), overlay_.end());
    uint64_t keep = std::min(fileSize_, size_);
    // Pages past the lowest size that were neither written nor spilled may still hold old bytes in
    // the file, so zeros go over them. emplace() leaves an overlay page of the same number alone.
    for (uint64_t number = pagesFor(zeroFrom_); number * kPageSize < keep; ++number)
        if (!spilled_.count(number)) pages.emplace(number, zeros);
    for (const auto& [number, bytes] : pages) add(number, bytes);
    flush();
    // Covers a cut, and also a growth by resize() that no page write reached.
    if (fileEnd != size_) file_->truncate(size_);
    fileSize_ = size_;
}

void Pager::adoptOverlay() {
    for (auto it = cache_.begin(); it != cache_.end();) {  // pages cut or zeroed
        if (it->first * kPageSize >= zeroFrom_) {
            lru_.erase(it->second.lru);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [number, bytes] : overlay_) {
        // The old entry must go first, because cachePage() relies on the number being absent.
        auto old = cache_.find(number);
        if (old != cache_.end()) {
            lru_.erase(old->second.lru);
            cache_.erase(old);
        }
        cachePage(number, std::move(bytes));
    }
    overlay_.clear();
    spilled_.clear();
    journaled_.clear();
    committedSize_ = zeroFrom_ = fileSize_ = size_;
}

void Pager::discardOverlay() {
    // Committed pages written early were put back from the journal by the
    // transaction; what lies past the committed end is cut here.
    overlay_.clear();
    journaled_.clear();
    // The cache may stay: spillOverlay() removed the entries of the pages it wrote, and the others
    // still hold committed bytes.
    if (!spilled_.empty() || fileSize_ > committedSize_) {
        spilled_.clear();
        try {
            file_->truncate(committedSize_);
        } catch (const os::IoError&) {
            // What lies past the committed end is never read.
        }
    }
    size_ = zeroFrom_ = fileSize_ = committedSize_;
}

// The reference is good only until the next call: it leads to the thread's shared scratch page or
// to a cache entry that a later miss may refill. read() and overlayPage() copy from it at once.
const Pager::Page& Pager::cleanPage(uint64_t number) {
    if (spilled_.count(number) || number * kPageSize >= zeroFrom_) {
        // Appended pages written early, and the zeroed tail: not cached.
        static thread_local Page scratch;
        scratch.assign(kPageSize, std::byte{0});
        if (spilled_.count(number)) {
            uint64_t start = number * kPageSize;
            readFromFile(
                start, std::span(scratch).first(std::min<uint64_t>(kPageSize, fileSize_ - start)));
        }
        return scratch;
    }
    auto hit = cache_.find(number);
    if (hit != cache_.end()) {
        lru_.splice(lru_.begin(), lru_, hit->second.lru);
        return hit->second.bytes;
    }
    const size_t length =
        static_cast<size_t>(std::min<uint64_t>(kPageSize, committedSize_ - number * kPageSize));
    // At least one page, so a budget below 4096 bytes still works; the default 4 MiB gives 1024.
    size_t limit = std::max<size_t>(1, options_.cacheBytes / kPageSize);
    if (cache_.size() < limit) {
        Page bytes(kPageSize);
        readFromFile(number * kPageSize, std::span(bytes).first(length));
        cachePage(number, std::move(bytes));
        return cache_.find(number)->second.bytes;
    }
    // A full cache: the least recently used page, its node and its bytes
    // serve the new one, so that a miss allocates nothing.
    auto node = cache_.extract(lru_.back());
    Page& bytes = node.mapped().bytes;
    try {
        readFromFile(number * kPageSize, std::span(bytes).first(length));
    } catch (...) {
        // The extracted node is lost with the exception, so its list entry goes too; otherwise
        // lru_ would name a page the map lacks.
        lru_.pop_back();
        throw;
    }
    // The reused buffer still holds another page's bytes, which must not show behind a short last
    // page.
    std::memset(bytes.data() + length, 0, kPageSize - length);
    lru_.splice(lru_.begin(), lru_, std::prev(lru_.end()));
    lru_.front() = number;
    node.key() = number;
    node.mapped().lru = lru_.begin();
    return cache_.insert(std::move(node)).position->second.bytes;
}

void Pager::readFromFile(uint64_t offset, std::span<std::byte> out) {
    size_t got = file_->read(offset, out);
    // A file cut by another program reads as zeros past its end.
    if (got < out.size()) std::memset(out.data() + got, 0, out.size() - got);
}

// The number must not be cached yet: emplace() would keep the old bytes while lru_ gained a second
// entry for it.
void Pager::cachePage(uint64_t number, Page bytes) {
    size_t limit = std::max<size_t>(1, options_.cacheBytes / kPageSize);
    while (cache_.size() >= limit) {
        cache_.erase(lru_.back());
        lru_.pop_back();
    }
    lru_.push_front(number);
    cache_.emplace(number, Cached{std::move(bytes), lru_.begin()});
}

Pager::Page& Pager::overlayPage(uint64_t number) {
    auto it = overlay_.find(number);
    if (it != overlay_.end()) return it->second;
    // A page that starts at or past the end has no earlier content, so it begins as zeros without
    // a read.
    Page bytes = number * kPageSize < size_ ? Page(cleanPage(number)) : Page(kPageSize);
    return overlay_.emplace(number, std::move(bytes)).first->second;
}

void Pager::spillAppended() {
    // Only pages wholly past the committed end: they need no journal, and
    // nothing committed refers to them.
    uint64_t first = pagesFor(committedSize_);
    // With 10000 committed bytes, page 2 holds some of them and is left alone; page 3 is the first
    // that may go out.
    auto from = overlay_.lower_bound(first);
    if (from == overlay_.end()) return;
    auto last = std::prev(overlay_.end());  // the growing end stays in memory
    for (auto it = from; it != last;) {
        uint64_t start = it->first * kPageSize;
        file_->write(start, std::span<const std::byte>(it->second)
                                .first(std::min<uint64_t>(kPageSize, size_ - start)));
        fileSize_ = std::max(fileSize_, std::min<uint64_t>(start + kPageSize, size_));
        spilled_.insert(it->first);
        it = overlay_.erase(it);
    }
}

}  // namespace plat::tables
