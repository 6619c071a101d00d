// Leaf pages: the packed entries and the compression of their keys.
//
// Each entry is one little-endian number of `bytes` bytes: the record number
// in the low bits, then the count of bytes shared with the previous key, then
// the count of trailing padding bytes.  What is left of each key is stored
// from the page's end backwards, the first entry's rest last in the page.

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/tables/cdx/page.h"

namespace plat::tables::cdx {

namespace {

// Layout of the packed entries of one leaf.
struct Packing {
    int recBits = 0;
    int countBits = 0;  // for both the shared and the trailing count
    int bytes = 0;      // per entry
};

Packing packingFor(std::span<const KeyRef> entries, const KeyFormat& format) {
    uint32_t maxRecno = 1;
    for (const KeyRef& e : entries) maxRecno = std::max(maxRecno, e.recno);
    Packing p;
    p.countBits = std::bit_width(static_cast<unsigned>(format.length));
    int need = std::bit_width(maxRecno) + 2 * p.countBits;
    p.bytes = (need + 7) / 8;
    p.recBits = std::min(32, p.bytes * 8 - 2 * p.countBits);
    return p;
}

int trailing(std::string_view key, char pad) {
    size_t n = key.size();
    while (n > 0 && key[n - 1] == pad) --n;
    return static_cast<int>(key.size() - n);
}

int shared(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    while (i < n && a[i] == b[i]) ++i;
    return static_cast<int>(i);
}

}  // namespace

void shapeKeys(std::span<const KeyRef> entries, const KeyFormat& format, KeyShape* out) {
    std::string_view prev;
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string_view key = entries[i].key;
        out[i].trail = static_cast<uint8_t>(trailing(key, format.pad));
        out[i].shared = static_cast<uint8_t>(i == 0 ? 0 : shared(prev, key));
        prev = key;
    }
}

namespace {

// Bytes of a key's stored rest; the first entry of a leaf shares nothing.
size_t storedBytes(const KeyShape& shape, bool first, const KeyFormat& format) {
    int dup = first ? 0 : std::min<int>(shape.shared, format.length - shape.trail);
    return static_cast<size_t>(format.length - dup - shape.trail);
}

size_t sizeOf(std::span<const KeyRef> entries, std::span<const KeyShape> shapes, const Packing& p,
              const KeyFormat& format) {
    size_t size = kLeafData + entries.size() * static_cast<size_t>(p.bytes);
    for (size_t i = 0; i < shapes.size(); ++i) size += storedBytes(shapes[i], i == 0, format);
    return size;
}

}  // namespace

size_t leafSize(std::span<const KeyRef> entries, const KeyFormat& format) {
    std::vector<KeyShape> shapes(entries.size());
    shapeKeys(entries, format, shapes.data());
    return sizeOf(entries, shapes, packingFor(entries, format), format);
}

std::optional<PageBytes> encodeLeaf(std::span<const KeyRef> entries, const KeyFormat& format,
                                    bool root, uint32_t left, uint32_t right) {
    std::vector<KeyShape> shapes(entries.size());
    shapeKeys(entries, format, shapes.data());
    return encodeLeaf(entries, shapes, format, root, left, right);
}

std::optional<PageBytes> encodeLeaf(std::span<const KeyRef> entries,
                                    std::span<const KeyShape> shapes, const KeyFormat& format,
                                    bool root, uint32_t left, uint32_t right) {
    const Packing p = packingFor(entries, format);
    const size_t size = sizeOf(entries, shapes, p, format);
    if (size > kPageSize) return std::nullopt;
    PageBytes page;
    putPageHead(page, root, true, entries.size(), left, right);
    putLE(page, 12, 2, kPageSize - size);
    putLE(page, 14, 4, p.recBits == 32 ? 0xFFFFFFFFu : (1u << p.recBits) - 1);
    putLE(page, 18, 1, (1u << p.countBits) - 1);
    putLE(page, 19, 1, (1u << p.countBits) - 1);
    putLE(page, 20, 1, static_cast<uint32_t>(p.recBits));
    putLE(page, 21, 1, static_cast<uint32_t>(p.countBits));
    putLE(page, 22, 1, static_cast<uint32_t>(p.countBits));
    putLE(page, 23, 1, static_cast<uint32_t>(p.bytes));
    size_t at = kLeafData;
    size_t end = kPageSize;
    for (size_t i = 0; i < entries.size(); ++i) {
        const size_t stored = storedBytes(shapes[i], i == 0, format);
        const size_t trail = shapes[i].trail;
        const size_t dup = static_cast<size_t>(format.length) - stored - trail;
        uint64_t packed = entries[i].recno | (uint64_t(dup) << p.recBits) |
                          (uint64_t(trail) << (p.recBits + p.countBits));
        putLE(page, at, p.bytes, packed);
        at += static_cast<size_t>(p.bytes);
        end -= stored;
        std::memcpy(page.data() + end, entries[i].key.data() + dup, stored);
    }
    std::memset(page.data() + at, 0, end - at);  // the free bytes
    return page;
}

}  // namespace plat::tables::cdx
