// Reading a tag's tree: pages, descents, edges, counts.

#include "platform/tables/cdx/tag_tree.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/tables/errors.h"

namespace plat::tables::cdx {

namespace {

// Walks a tag's tree from the root page named in its header, reading pages from the store and
// changing nothing. An inner entry carries the last key of its child, so the first entry at or
// after a seek key also names the child to enter. descend keeps the whole path for a later change,
// while find returns just the leaf step; counting goes along the leaves' right links instead.
// Offsets are checked before a page is read, and each walk has a bound or remembers its pages, so
// a looping link ends in FormatError.
[[noreturn]] void damaged(const std::string& fileName, const char* what) {
    throw FormatError(fileName, std::string("Поврежден индексный файл ") + fileName + ": " + what);
}

}  // namespace

// A seek key shorter than the entry's matches on its prefix alone, and the record number is
// ignored: SM equals SMITH of record 7. With the full key SMITH and recno 9, that entry compares
// lower, since 7 < 9.
int compareEntry(const Entry& entry, std::string_view key, uint32_t recno) {
    size_t n = std::min(entry.key.size(), key.size());
    int c = std::memcmp(entry.key.data(), key.data(), n);
    if (c != 0) return c;
    if (key.size() < entry.key.size()) return 0;
    return entry.recno < recno ? -1 : (entry.recno > recno ? 1 : 0);
}

TagTree::TagTree(ByteStore& store, uint32_t headerOffset, KeyFormat format)
    : store_(&store),
      headerOffset_(headerOffset),
      format_(format),
      header_(readHeader(store, headerOffset)) {
    // Entry positions inside a page are worked out from the key length, so the caller's format
    // must agree with the header.
    if (header_.keyLength != format_.length) damaged(store.name(), "длина ключа");
    // The file is whole pages; a cut one must not be extended by a write.
    if (store.size() % kPageSize != 0) damaged(store.name(), "размер файла");
}

uint32_t TagTree::pageCount() const {
    // The cap keeps the narrowing to 32 bits lossless for a file of any size.
    return static_cast<uint32_t>(std::min<uint64_t>(store_->size() / kPageSize, 0xFFFFFFu));
}

Node TagTree::load(uint32_t offset) const {
    // A page lies on a page boundary, beyond the header at offset 0, and wholly inside the file.
    // The sum is 64-bit so that an offset near the 32-bit limit cannot wrap.
    if (offset % kPageSize != 0 || offset < kHeaderSize ||
        uint64_t{offset} + kPageSize > store_->size())
        damaged(store_->name(), "ссылка на страницу");
    PageBytes bytes;
    store_->read(offset, bytes);
    return decodePage(bytes, offset, format_, store_->name());
}

std::vector<Step> TagTree::descend(std::string_view key, uint32_t recno, bool after) const {
    std::vector<Step> path;
    const uint32_t bound = pageCount();
    uint32_t offset = header_.root;
    for (;;) {
        // Stops at an offset already on the path, and at a depth of more than 64 levels even if no
        // page repeats.
        if (path.size() > bound || path.size() > 64) damaged(store_->name(), "цикл в дереве");
        for (const Step& s : path)
            if (s.node.offset == offset) damaged(store_->name(), "цикл в дереве");
        Node node = load(offset);
        auto candidate = [&](const Entry& e) {
            int c = compareEntry(e, key, recno);
            // For entries B of record 2 and B of record 5, seeking (B, 2) stops at the first
            // without `after` and at the second with it.
            return after ? c > 0 : c >= 0;
        };
        auto it = std::find_if(node.entries.begin(), node.entries.end(), candidate);
        size_t index = static_cast<size_t>(it - node.entries.begin());
        if (node.leaf) {
            path.push_back({std::move(node), index});
            return path;
        }
        // A key past every entry goes down the last child, so it ends in the rightmost leaf with
        // index equal to the leaf's size.
        if (index == node.entries.size()) index = node.entries.size() - 1;
        // The child's offset must be taken before node is moved into the path.
        offset = node.children[index];
        path.push_back({std::move(node), index});
    }
}

Step TagTree::find(std::string_view key, uint32_t recno, bool after) const {
    const auto length = static_cast<size_t>(format_.length);
    // An inner entry is the key, a 4-byte record number and a 4-byte child offset.
    const size_t entry = length + 8;
    std::vector<uint32_t> seen;
    uint32_t offset = header_.root;
    for (;;) {
        if (seen.size() > 64 || std::find(seen.begin(), seen.end(), offset) != seen.end())
            damaged(store_->name(), "цикл в дереве");
        seen.push_back(offset);
        if (offset % kPageSize != 0 || offset < kHeaderSize ||
            uint64_t{offset} + kPageSize > store_->size())
            damaged(store_->name(), "ссылка на страницу");
        PageBytes bytes;
        store_->read(offset, bytes);
        const uint32_t kind = getLE(bytes, 0, 2);
        if (kind > 3 || (kind & 2)) {  // a leaf, or garbage that decodePage names
            Node node = decodePage(bytes, offset, format_, store_->name());
            if (!node.leaf) damaged(store_->name(), "страница");
            // The entries rise (decodePage checks it): halve the range.
            auto it =
                std::partition_point(node.entries.begin(), node.entries.end(), [&](const Entry& e) {
                    int c = compareEntry(e, key, recno);
                    return after ? c <= 0 : c < 0;
                });
            size_t index = static_cast<size_t>(it - node.entries.begin());
            return {std::move(node), index};
        }
        // An inner page is searched where it lies: its keys have one length.
        const size_t count = getLE(bytes, 2, 2);
        // Checked before the search: a zero count would make count - 1 wrap, and too large a count
        // would read beyond the page.
        if (count == 0 || count > innerCapacity(format_)) damaged(store_->name(), "страница");
        auto candidate = [&](size_t i) {
            const std::byte* at = bytes.data() + kInnerData + i * entry;
            int c = std::memcmp(at, key.data(), std::min(length, key.size()));
            // As in compareEntry, record numbers decide only when the seek key has full length.
            if (c == 0 && key.size() >= length) {
                uint32_t r = getBE32(bytes, kInnerData + i * entry + length);
                c = r < recno ? -1 : (r > recno ? 1 : 0);
            }
            return after ? c > 0 : c >= 0;
        };
        size_t low = 0, high = count;  // the first candidate lies in [low, high]
        // With 4 entries and the first candidate at 2, mid is 2 (high becomes 2), then 1 (low
        // becomes 2), and the loop ends at 2.
        while (low < high) {
            size_t mid = (low + high) / 2;
            if (candidate(mid))
                high = mid;
            else
                low = mid + 1;
        }
        // low equals count when no entry qualifies, and the last child is taken as in descend.
        // With 10-byte keys entries are 18 bytes apart and the child offset starts 14 bytes into
        // one.
        offset = getBE32(bytes, kInnerData + std::min(low, count - 1) * entry + length + 4);
    }
}

Node TagTree::edgeLeaf(bool rightmost) const {
    const uint32_t bound = std::min<uint32_t>(pageCount(), 64);
    Node node = load(header_.root);
    for (uint32_t depth = 0; !node.leaf; ++depth) {
        if (depth > bound) damaged(store_->name(), "цикл в дереве");
        node = load(rightmost ? node.children.back() : node.children.front());
    }
    return node;
}

uint64_t TagTree::count() const {
    // An empty tree is a root leaf without entries and a right link of kNoPage, so it counts 0.
    Node leaf = edgeLeaf(false);
    uint64_t total = leaf.entries.size();
    const uint32_t bound = pageCount();
    uint32_t steps = 0;
    for (uint32_t next = leaf.right; next != kNoPage; ++steps) {
        // A chain without a loop cannot have more leaves than the file has pages.
        if (steps > bound) damaged(store_->name(), "цикл в цепочке страниц");
        Node page = load(next);
        if (!page.leaf) damaged(store_->name(), "цепочка листьев");
        total += page.entries.size();
        next = page.right;
    }
    return total;
}

std::vector<uint32_t> TagTree::allPages() const {
    std::set<uint32_t> seen;
    std::vector<uint32_t> pending{header_.root};
    while (!pending.empty()) {
        uint32_t offset = pending.back();
        pending.pop_back();
        // A tree page has one parent, so meeting an offset again means a loop or a shared child.
        // Without this the walk might not end.
        if (!seen.insert(offset).second) damaged(store_->name(), "страница в дереве дважды");
        // Only inner pages are decoded: a leaf's keys would need the tag's
        // padding, which the file does not record and a caller that merely
        // frees the pages may not know.
        if (offset % kPageSize != 0 || offset < kHeaderSize ||
            uint64_t{offset} + kPageSize > store_->size())
            damaged(store_->name(), "ссылка на страницу");
        PageBytes bytes;
        store_->read(offset, bytes);
        const uint32_t kind = getLE(bytes, 0, 2);
        if (kind > 3) damaged(store_->name(), "страница");
        // A leaf has no children to follow, and its offset is already in seen.
        if (kind & 2) continue;
        Node node = decodePage(bytes, offset, format_, store_->name());
        pending.insert(pending.end(), node.children.begin(), node.children.end());
    }
    // The free list, as far as it is one of ours.
    std::vector<uint32_t> freed;
    for (uint32_t head = header_.freeList; head != 0;) {
        // A page cannot be both free and in use, nor be on the list twice.
        if (seen.count(head)) damaged(store_->name(), "список свободных страниц");
        std::optional<uint32_t> page = takeFreePage(*store_, head, freed);
        // No page returned ends the list without an error; the pages found so far still count.
        if (!page) break;
        freed.push_back(*page);
        seen.insert(*page);
    }
    // The header fills two pages, so both offsets are added. The set makes the result ascending
    // and free of duplicates.
    seen.insert(headerOffset_);
    seen.insert(headerOffset_ + kPageSize);
    return {seen.begin(), seen.end()};
}

}  // namespace plat::tables::cdx
