// Bottom-up building of a tag's tree.

#include "platform/tables/cdx/bulk_build.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/tables/errors.h"

namespace plat::tables::cdx {

namespace {

struct Range {
    size_t begin = 0;
    size_t end = 0;
};

// Greedy split of the sorted keys into leaves, sized with the widest packing
// any leaf can need, so that every leaf's true size is at most its estimate.
std::vector<Range> leafRanges(std::span<const KeyRef> keys, std::span<const KeyShape> shapes,
                              const KeyFormat& format) {
    uint32_t maxRecno = 1;
    for (const KeyRef& k : keys) maxRecno = std::max(maxRecno, k.recno);
    const int countBits = std::bit_width(static_cast<unsigned>(format.length));
    const size_t perEntry = static_cast<size_t>((std::bit_width(maxRecno) + 2 * countBits + 7) / 8);
    std::vector<Range> ranges;
    Range current;
    size_t used = 24;
    auto cost = [&](size_t i, bool first) {
        const int body = format.length - shapes[i].trail;
        const int dup = first ? 0 : std::min<int>(shapes[i].shared, body);
        return perEntry + static_cast<size_t>(body - dup);
    };
    for (size_t i = 0; i < keys.size(); ++i) {
        size_t c = cost(i, i == current.begin);
        if (used + c > kPageSize) {
            current.end = i;
            ranges.push_back(current);
            current.begin = i;
            used = 24;
            c = cost(i, true);
        }
        used += c;
    }
    current.end = keys.size();
    ranges.push_back(current);
    return ranges;
}

// Eight bytes of a key from `at` as a number that sorts as they do.
uint64_t bytesAt(std::string_view key, size_t at) {
    uint64_t v = 0;
    for (size_t i = at; i < at + 8; ++i)
        v = (v << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return v;
}

}  // namespace

namespace {

struct Item {
    uint64_t head;  // 16 bytes of the key from the depth being sorted
    uint64_t next;
    uint32_t recno;
    uint32_t index;
};

// Sorts items that stand in record order by their two words, keeping that
// order among equal words: a counting pass for each byte in which the words
// differ, from the last byte to the first.  Keys of few distinct bytes (a
// date, a short code) sort so in a few sequential passes.
void sortByWordsKeepingOrder(std::span<Item> items) {
    // The bytes in which some item differs from the first, found in one pass:
    // a byte that all share needs no pass of its own.
    uint64_t headDiffers = 0, nextDiffers = 0;
    for (const Item& i : items) {
        headDiffers |= i.head ^ items.front().head;
        nextDiffers |= i.next ^ items.front().next;
    }
    std::vector<Item> spare(items.size());
    std::span<Item> from = items, to = spare;
    for (int digit = 15; digit >= 0; --digit) {
        const int shift = 8 * (7 - digit % 8);
        const bool head = digit < 8;
        if ((((head ? headDiffers : nextDiffers) >> shift) & 0xFF) == 0) continue;
        auto byteOf = [head, shift](const Item& i) {
            return static_cast<size_t>(((head ? i.head : i.next) >> shift) & 0xFF);
        };
        std::array<size_t, 257> start{};
        for (const Item& i : from) ++start[byteOf(i) + 1];
        for (size_t b = 0; b < 256; ++b) start[b + 1] += start[b];
        for (const Item& i : from) to[start[byteOf(i)]++] = i;
        std::swap(from, to);
    }
    if (from.data() != items.data()) std::copy(from.begin(), from.end(), items.begin());
}

// Sorts items that agree in their first `depth` bytes: by the next 16 bytes,
// then each run that agrees in those too by the 16 after, and so on, so that
// the keys themselves are read once per item and level, never per comparison.
void sortFrom(const KeyList& entries, std::span<Item> items, size_t depth) {
    const auto length = static_cast<size_t>(entries.keyLength());
    for (;; depth += 16) {  // bytes that every key shares need no sort
        for (Item& item : items) {
            std::string_view key = entries.key(item.index);
            item.head = bytesAt(key, depth);
            item.next = bytesAt(key, depth + 8);
        }
        bool same = std::all_of(items.begin(), items.end(), [&](const Item& i) {
            return i.head == items[0].head && i.next == items[0].next;
        });
        if (!same || depth + 16 >= length) break;
    }
    constexpr size_t kCountingFrom = 256;  // below, a comparison sort is as quick
    const bool inRecordOrder = std::is_sorted(
        items.begin(), items.end(), [](const Item& a, const Item& b) { return a.recno < b.recno; });
    if (inRecordOrder && items.size() >= kCountingFrom) {
        sortByWordsKeepingOrder(items);
    } else {
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.head != b.head) return a.head < b.head;
            if (a.next != b.next) return a.next < b.next;
            return a.recno < b.recno;
        });
    }
    if (depth + 16 >= length) return;
    for (size_t begin = 0; begin < items.size();) {
        size_t end = begin + 1;
        while (end < items.size() && items[end].head == items[begin].head &&
               items[end].next == items[begin].next)
            ++end;
        if (end - begin > 1) sortFrom(entries, items.subspan(begin, end - begin), depth + 16);
        begin = end;
    }
}

}  // namespace

std::vector<uint32_t> sortedOrder(const KeyList& entries, bool unique) {
    std::vector<Item> items(entries.size());
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = {0, 0, entries.recno(i), static_cast<uint32_t>(i)};
    sortFrom(entries, items, 0);
    std::vector<uint32_t> order;
    order.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        if (!unique || i == 0 || entries.key(items[i - 1].index) != entries.key(items[i].index))
            order.push_back(items[i].index);
    return order;
}

void BuiltTree::writeTo(ByteStore& store) const {
    for (const auto& [offset, page] : scattered) store.write(offset, page);
    if (!tail.empty()) store.write(tailStart, tail);
}

BuiltTree buildTree(ByteStore& store, const KeyList& entries, std::span<const uint32_t> order,
                    const KeyFormat& format, PageSupply& supply) {
    // The keys in their order, side by side: every later pass reads them in
    // sequence.
    const auto length = static_cast<size_t>(format.length);
    std::string sorted(order.size() * length, '\0');
    std::vector<KeyRef> keys(order.size());
    for (size_t n = 0; n < order.size(); ++n) {
        std::memcpy(sorted.data() + n * length, entries.key(order[n]).data(), length);
        keys[n] = {std::string_view(sorted).substr(n * length, length), entries.recno(order[n])};
    }
    std::vector<KeyShape> shapes(keys.size());
    shapeKeys(keys, format, shapes.data());

    // The shape first: leaves, then inner levels until one page is left.
    std::vector<std::vector<Range>> levels{leafRanges(keys, shapes, format)};
    const size_t fanout = innerCapacity(format);
    while (levels.back().size() > 1) {
        std::vector<Range> up;
        for (size_t i = 0; i < levels.back().size(); i += fanout)
            up.push_back({i, std::min(i + fanout, levels.back().size())});
        levels.push_back(std::move(up));
    }
    size_t total = 0;
    for (const auto& level : levels) total += level.size();

    // Offsets: free pages first, then the end of the file.
    std::vector<uint32_t> offsets;
    offsets.reserve(total);
    const size_t fromSpare = std::min(total, supply.spare.size());
    offsets.assign(supply.spare.begin(), supply.spare.begin() + static_cast<long>(fromSpare));
    supply.spare.erase(supply.spare.begin(), supply.spare.begin() + static_cast<long>(fromSpare));
    while (offsets.size() < total && supply.freeList != 0) {
        std::optional<uint32_t> page = takeFreePage(store, supply.freeList, offsets);
        if (!page) break;
        offsets.push_back(*page);
    }
    const size_t reused = offsets.size();
    BuiltTree built;
    built.tailStart = supply.end;
    while (offsets.size() < total) {
        if (supply.end + kPageSize > 0xFFFFFFFEu)
            throw FormatError(store.name(), "Индексный файл " + store.name() + " слишком велик");
        offsets.push_back(static_cast<uint32_t>(supply.end));
        supply.end += kPageSize;
    }

    built.tail.resize((total - reused) * kPageSize);
    built.scattered.reserve(reused);
    auto place = [&](size_t n, const PageBytes& page) {
        if (n < reused) {
            built.scattered.emplace_back(offsets[n], page);
        } else {
            std::memcpy(built.tail.data() + (n - reused) * kPageSize, page.data(), kPageSize);
        }
    };

    size_t first = 0;           // number of the level's first page
    std::vector<KeyRef> lasts;  // last entry of each page of the level below
    for (size_t l = 0; l < levels.size(); ++l) {
        const auto& level = levels[l];
        const bool root = l + 1 == levels.size();
        std::vector<KeyRef> next;
        for (size_t p = 0; p < level.size(); ++p) {
            uint32_t left = p == 0 ? kNoPage : offsets[first + p - 1];
            uint32_t right = p + 1 == level.size() ? kNoPage : offsets[first + p + 1];
            const Range r = level[p];
            std::optional<PageBytes> page;
            if (l == 0) {
                std::span<const KeyRef> part(keys.data() + r.begin, r.end - r.begin);
                page = encodeLeaf(part, std::span(shapes).subspan(r.begin, r.end - r.begin), format,
                                  root, left, right);
                if (r.end > r.begin) next.push_back(keys[r.end - 1]);
            } else {
                std::span<const KeyRef> part(lasts.data() + r.begin, r.end - r.begin);
                std::span<const uint32_t> children(
                    offsets.data() + first - levels[l - 1].size() + r.begin, r.end - r.begin);
                page = encodeInner(part, children, format, root, left, right);
                next.push_back(lasts[r.end - 1]);
            }
            if (!page) throw std::logic_error("a built page does not fit");
            place(first + p, *page);
        }
        lasts = std::move(next);
        first += level.size();
    }
    built.root = offsets[total - 1];
    return built;
}

}  // namespace plat::tables::cdx
