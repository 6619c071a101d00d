// Pages: their heads, inner pages, and the checked reading of every page.

#include "platform/tables/cdx/page.h"

#include <algorithm>
#include <cstring>

#include "platform/tables/errors.h"

namespace plat::tables::cdx {

namespace {

// Converts pages between their 512-byte form and Node values, and hands out pages from a free
// list. Writing goes through encodeNode, which picks the leaf or inner encoding; either gives
// nullopt when the entries do not fit. Reading goes through decodePage, which checks counts and
// widths before it uses them as offsets and reports a bad page through damaged(). Page heads and
// packed leaf entries are little-endian, but record numbers and child offsets in inner pages are
// big-endian, so the two sets of byte helpers are not interchangeable.
[[noreturn]] void damaged(const std::string& fileName, uint32_t offset) {
    throw FormatError(fileName, "Поврежден индексный файл " + fileName + " (страница " +
                                    std::to_string(offset) + ")");
}

}  // namespace

// Works from the highest byte down: bytes 34 12 (hex) at width 2 give 0x1234. The result has 32
// bits, so width must not exceed 4; decodePage assembles wider leaf entries itself.
uint32_t getLE(std::span<const std::byte> bytes, size_t at, int width) {
    uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = (v << 8) | std::to_integer<uint32_t>(bytes[at + i]);
    return v;
}

// Keeps the low `width` bytes and drops the rest. The value is 64-bit because a packed leaf entry
// can be wider than four bytes.
void putLE(std::span<std::byte> bytes, size_t at, int width, uint64_t value) {
    for (int i = 0; i < width; ++i, value >>= 8) bytes[at + i] = std::byte(value & 0xFF);
}

uint32_t getBE32(std::span<const std::byte> bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | std::to_integer<uint32_t>(bytes[at + i]);
    return v;
}

void putBE32(std::span<std::byte> bytes, size_t at, uint32_t value) {
    for (int i = 3; i >= 0; --i, value >>= 8) bytes[at + i] = std::byte(value & 0xFF);
}

void putPageHead(PageBytes& page, bool root, bool leaf, size_t count, uint32_t left,
                 uint32_t right) {
    putLE(page, 0, 2, (root ? 1 : 0) + (leaf ? 2 : 0));
    putLE(page, 2, 2, count);
    putLE(page, 4, 4, left);
    putLE(page, 8, 4, right);
}

PageBytes freePage(uint32_t next) {
    PageBytes page{};
    putLE(page, 0, 4, next);
    return page;
}

std::optional<uint32_t> takeFreePage(ByteStore& store, uint32_t& head,
                                     const std::vector<uint32_t>& taken) {
    const uint32_t page = head;
    // The head comes from the file, so it is checked before the read. A page already handed out
    // still looks free on disk until the plan commits, so only `taken` reveals a list that loops
    // back to it. Head 0 throws here too; callers must test for an empty list first.
    if (page % kPageSize != 0 || page < kHeaderSize || uint64_t{page} + kPageSize > store.size() ||
        std::find(taken.begin(), taken.end(), page) != taken.end())
        throw FormatError(store.name(), "Поврежден список свободных страниц в " + store.name());
    PageBytes bytes;
    store.read(page, bytes);
    // A nonzero byte after the link means the page is not in freePage's form; head then stays as
    // it was.
    if (std::any_of(bytes.begin() + 4, bytes.end(), [](std::byte b) { return b != std::byte{0}; }))
        return std::nullopt;
    head = getLE(bytes, 0, 4);
    return page;
}

size_t innerCapacity(const KeyFormat& format) {
    // Besides its key, an entry takes 4 bytes of record number and 4 of child offset: with 10-byte
    // keys, 500 / 18 gives 27 entries.
    return (kPageSize - kInnerData) / (static_cast<size_t>(format.length) + 8);
}

std::optional<PageBytes> encodeInner(std::span<const KeyRef> lastKeys,
                                     std::span<const uint32_t> children, const KeyFormat& format,
                                     bool root, uint32_t left, uint32_t right) {
    if (lastKeys.size() > innerCapacity(format)) return std::nullopt;
    PageBytes page{};
    putPageHead(page, root, false, lastKeys.size(), left, right);
    size_t at = kInnerData;
    for (size_t i = 0; i < lastKeys.size(); ++i) {
        std::memcpy(page.data() + at, lastKeys[i].key.data(), lastKeys[i].key.size());
        at += static_cast<size_t>(format.length);
        putBE32(page, at, lastKeys[i].recno);
        putBE32(page, at + 4, children[i]);
        at += 8;
    }
    return page;
}

std::optional<PageBytes> encodeNode(const Node& node, const KeyFormat& format) {
    std::vector<KeyRef> refs;
    refs.reserve(node.entries.size());
    for (const Entry& e : node.entries) refs.push_back({e.key, e.recno});
    if (node.leaf) return encodeLeaf(refs, format, node.root, node.left, node.right);
    return encodeInner(refs, node.children, format, node.root, node.left, node.right);
}

Node decodePage(std::span<const std::byte> page, uint32_t offset, const KeyFormat& format,
                const std::string& fileName) {
    Node node;
    node.offset = offset;
    uint32_t kind = getLE(page, 0, 2);
    if (kind > 3) damaged(fileName, offset);
    node.root = (kind & 1) != 0;
    node.leaf = (kind & 2) != 0;
    size_t count = getLE(page, 2, 2);
    node.left = getLE(page, 4, 4);
    node.right = getLE(page, 8, 4);
    const auto length = static_cast<size_t>(format.length);
    if (!node.leaf) {
        // An inner page without entries has no child to descend to, so it is rejected, while an
        // empty leaf is accepted.
        if (count == 0 || count > innerCapacity(format)) damaged(fileName, offset);
        size_t at = kInnerData;
        for (size_t i = 0; i < count; ++i) {
            std::string key(reinterpret_cast<const char*>(page.data() + at), length);
            node.entries.push_back({std::move(key), getBE32(page, at + length)});
            node.children.push_back(getBE32(page, at + length + 4));
            at += length + 8;
        }
        return node;
    }
    int recBits = static_cast<int>(getLE(page, 20, 1));
    int dupBits = static_cast<int>(getLE(page, 21, 1));
    int trailBits = static_cast<int>(getLE(page, 22, 1));
    size_t bytes = getLE(page, 23, 1);
    // These bounds keep the shifts in `field` below 64 and the record number within 32 bits; the
    // last one keeps the entry table inside the page. The masks stored at 14, 18 and 19 are not
    // consulted.
    if (bytes < 1 || bytes > 8 || recBits > 32 || dupBits > 8 || trailBits > 8 ||
        static_cast<size_t>(recBits + dupBits + trailBits) > bytes * 8 ||
        kLeafData + count * bytes > kPageSize)
        damaged(fileName, offset);
    size_t end = kPageSize;
    const size_t floor = kLeafData + count * bytes;
    node.entries.reserve(count);
    // Each key is built over the one before it, in one buffer, and compared
    // with it on the way: keys are short, and a call per byte run would cost
    // more than the bytes.
    std::string key(length, format.pad);
    uint32_t prevRecno = 0;
    const auto* raw = reinterpret_cast<const unsigned char*>(page.data());
    auto* built = reinterpret_cast<unsigned char*>(key.data());
    const auto pad = static_cast<unsigned char>(format.pad);
    for (size_t i = 0; i < count; ++i) {
        uint64_t packed = 0;
        for (size_t b = bytes; b-- > 0;) packed = (packed << 8) | raw[kLeafData + i * bytes + b];
        auto field = [&](int shift, int bits) {
            return static_cast<size_t>((packed >> shift) & ((uint64_t{1} << bits) - 1));
        };
        auto recno = static_cast<uint32_t>(field(0, recBits));
        size_t dup = field(recBits, dupBits);
        size_t trail = field(recBits + dupBits, trailBits);
        // The first entry has no predecessor to share bytes with. For length 5, "ABX  " after
        // "ABCD " has dup 2 and trail 2, which leaves one stored byte, the X.
        if (dup + trail > length || (i == 0 && dup > 0)) damaged(fileName, offset);
        size_t stored = length - dup - trail;
        // Tested by addition because end - stored could wrap in unsigned arithmetic. Key bytes may
        // reach down to the entry table but not into it.
        if (end < floor + stored) damaged(fileName, offset);
        end -= stored;
        // The first `dup` bytes are the previous key's own; the sign of the
        // first byte after them that differs gives the order of the two.
        int order = 0;
        for (size_t j = 0; j < stored; ++j) {
            unsigned char c = raw[end + j];
            // The old byte must be compared before it is overwritten, and as unsigned, to match
            // memcmp order.
            if (order == 0 && c != built[dup + j]) order = c < built[dup + j] ? -1 : 1;
            built[dup + j] = c;
        }
        for (size_t j = dup + stored; j < length; ++j) {
            if (order == 0 && built[j] != pad) order = pad < built[j] ? -1 : 1;
            built[j] = pad;
        }
        // Entries rise strictly; a page that says otherwise is garbage, and
        // walks rely on it to notice a neighbour link that leads back.
        if (i > 0 && (order < 0 || (order == 0 && recno <= prevRecno))) damaged(fileName, offset);
        node.entries.push_back({key, recno});
        prevRecno = recno;
    }
    return node;
}

}  // namespace plat::tables::cdx
