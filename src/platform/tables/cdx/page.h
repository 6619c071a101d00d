#pragma once
// One 512-byte page of a tag's tree, decoded, and its encoding.
//
// Every page: kind (2: 1 root, 2 leaf, added together), key count (2),
// left and right neighbour (4 each, kNoPage for none).  An inner page holds
// per child the child's last key, its record number (4, BE) and the child's
// offset (4, BE).  A leaf holds packed entries from byte 24 and the keys'
// remaining bytes from the page's end backwards (see encodeLeaf).
//
// decodePage() checks everything it reads and throws FormatError naming the
// file; it never trusts a count or a length from the page.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/cdx/compound_index.h"

namespace plat::tables::cdx {

constexpr uint32_t kPageSize = 512;
constexpr uint32_t kHeaderSize = 1024;
constexpr uint32_t kNoPage = 0xFFFFFFFF;

constexpr size_t kLeafData = 24;   // a leaf's first packed entry
constexpr size_t kInnerData = 12;  // an inner page's first entry

using PageBytes = std::array<std::byte, kPageSize>;

/// Key bytes and record number, without owning the key.
struct KeyRef {
    std::string_view key;
    uint32_t recno = 0;
};

/// What a key's layout in a tag needs to know.
struct KeyFormat {
    int length = 0;
    char pad = ' ';
};

struct Node {
    uint32_t offset = kNoPage;
    bool root = false;
    bool leaf = true;
    uint32_t left = kNoPage;
    uint32_t right = kNoPage;
    std::vector<Entry> entries;      // leaf: its entries; inner: each child's last entry
    std::vector<uint32_t> children;  // inner only, one per entry
};

/// Reads a page; `fileName` names the file in errors.
Node decodePage(std::span<const std::byte> page, uint32_t offset, const KeyFormat& format,
                const std::string& fileName);

/// How a key is stored after the one before it: its trailing padding and the
/// bytes it shares with the previous key (not yet cut to what is left of it
/// without the padding; ignored for a leaf's first entry).
struct KeyShape {
    uint8_t trail = 0;
    uint8_t shared = 0;
};
/// Shapes of the keys, each against the one before it in the span.
void shapeKeys(std::span<const KeyRef> entries, const KeyFormat& format, KeyShape* out);

/// Bytes a leaf with these entries needs, or more than kPageSize.
size_t leafSize(std::span<const KeyRef> entries, const KeyFormat& format);
/// Entries an inner page can hold.
size_t innerCapacity(const KeyFormat& format);

/// The page, or nullopt when the entries do not fit.
std::optional<PageBytes> encodeLeaf(std::span<const KeyRef> entries, const KeyFormat& format,
                                    bool root, uint32_t left, uint32_t right);
/// The same with the keys' shapes already known.
std::optional<PageBytes> encodeLeaf(std::span<const KeyRef> entries,
                                    std::span<const KeyShape> shapes, const KeyFormat& format,
                                    bool root, uint32_t left, uint32_t right);
std::optional<PageBytes> encodeInner(std::span<const KeyRef> lastKeys,
                                     std::span<const uint32_t> children, const KeyFormat& format,
                                     bool root, uint32_t left, uint32_t right);
std::optional<PageBytes> encodeNode(const Node& node, const KeyFormat& format);

/// A free page: the next free page (0 for none) in its first 4 bytes, zeros
/// after.  takeFreePage() checks that `head` is one, and gives it out only
/// then: a list that another program keeps in its own way is left alone
/// (nullopt), so that its pages are never taken for ours.  FormatError when
/// `head` is no page of the file or is in `taken`.
PageBytes freePage(uint32_t next);
std::optional<uint32_t> takeFreePage(ByteStore& store, uint32_t& head,
                                     const std::vector<uint32_t>& taken);

/// Writes kind, key count and neighbours.
void putPageHead(PageBytes& page, bool root, bool leaf, size_t count, uint32_t left,
                 uint32_t right);

/// Little-endian and big-endian fields of pages and headers.
uint32_t getLE(std::span<const std::byte> bytes, size_t at, int width);
void putLE(std::span<std::byte> bytes, size_t at, int width, uint64_t value);
uint32_t getBE32(std::span<const std::byte> bytes, size_t at);
void putBE32(std::span<std::byte> bytes, size_t at, uint32_t value);

}  // namespace plat::tables::cdx
