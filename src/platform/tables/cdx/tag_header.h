#pragma once
// The 1,024-byte header of a tag (and of the directory tag at offset 0).
//
//   0  root page          4  first free page (0 none)   8  change counter
//  12  key length (2)    14  flags: 0x60 tag, 0xE0 directory, +1 unique,
//                            +8 filter
//  15  1                502  1 for descending (2)
// 504  filter position, length (2 each)   508  key position, length (2 each)
// 512  key text, zero, filter text, zero (positions count from 512)

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/tables/cdx/page.h"

namespace plat::tables::cdx {

using HeaderBytes = std::array<std::byte, kHeaderSize>;

constexpr uint8_t kFlagUnique = 0x01;
constexpr uint8_t kFlagFilter = 0x08;
constexpr uint8_t kFlagTag = 0x60;
constexpr uint8_t kFlagDirectory = 0xE0;
constexpr int kDirectoryKeyLength = kMaxTagName;

struct TagHeader {
    uint32_t root = 0;
    uint32_t freeList = 0;
    uint32_t counter = 0;
    int keyLength = 0;
    uint8_t flags = kFlagTag;
    bool descending = false;
    std::string key;
    std::string filter;
};

/// FormatError naming `fileName` when the header cannot be a tag's.
TagHeader decodeHeader(std::span<const std::byte> bytes, const std::string& fileName);
HeaderBytes encodeHeader(const TagHeader& header);

/// The first 12 bytes (root, free list, counter), which change with the tree.
std::array<std::byte, 12> encodeHeaderHead(const TagHeader& header);

TagHeader readHeader(ByteStore& store, uint32_t offset);
void writeHeaderHead(ByteStore& store, uint32_t offset, const TagHeader& header);

}  // namespace plat::tables::cdx
