// Reading and writing tag headers.

#include "platform/tables/cdx/tag_header.h"

#include <cstring>

#include "platform/tables/errors.h"

namespace plat::tables::cdx {

namespace {

// Turns the 1,024 bytes of a tag header into a TagHeader and back. readHeader checks the place in
// the file and hands the bytes to decodeHeader, which checks the fields and cuts the two texts out
// of the pool. Encoding covers the whole header or just its first 12 bytes, and encodeHeader
// starts from that same head, so both forms agree.
constexpr size_t kPool = 512;  // where the expression texts begin

[[noreturn]] void damaged(const std::string& fileName) {
    throw FormatError(fileName, "Поврежден заголовок тега в индексном файле " + fileName);
}

std::string poolText(std::span<const std::byte> bytes, size_t position, size_t length,
                     const std::string& fileName) {
    // Callers pass 16-bit fields, so the sum cannot overflow. Position 500 with length 20 gives
    // 520, past the pool's 512 bytes, and is refused.
    if (position + length > kHeaderSize - kPool) damaged(fileName);
    const char* text = reinterpret_cast<const char*>(bytes.data() + kPool + position);
    // The stored length counts the closing zero, which strnlen drops.
    return std::string(text, strnlen(text, length));
}

}  // namespace

TagHeader decodeHeader(std::span<const std::byte> bytes, const std::string& fileName) {
    TagHeader h;
    h.root = getLE(bytes, 0, 4);
    h.freeList = getLE(bytes, 4, 4);
    h.counter = getLE(bytes, 8, 4);
    h.keyLength = static_cast<int>(getLE(bytes, 12, 2));
    h.flags = static_cast<uint8_t>(getLE(bytes, 14, 1));
    h.descending = getLE(bytes, 502, 2) == 1;
    if (h.keyLength < 1 || h.keyLength > kMaxKeyLength) damaged(fileName);
    h.filter = poolText(bytes, getLE(bytes, 504, 2), getLE(bytes, 506, 2), fileName);
    h.key = poolText(bytes, getLE(bytes, 508, 2), getLE(bytes, 510, 2), fileName);
    // The filter's position and length are checked above even when this flag is clear; then its
    // text is dropped.
    if (!(h.flags & kFlagFilter)) h.filter.clear();
    return h;
}

HeaderBytes encodeHeader(const TagHeader& h) {
    HeaderBytes bytes{};
    auto head = encodeHeaderHead(h);
    std::memcpy(bytes.data(), head.data(), head.size());
    putLE(bytes, 12, 2, static_cast<uint64_t>(h.keyLength));
    putLE(bytes, 14, 1, h.flags);
    putLE(bytes, 15, 1, 1);
    putLE(bytes, 502, 2, h.descending ? 1 : 0);
    const size_t keyLength = h.key.size() + 1;
    const size_t filterLength = h.filter.size() + 1;
    // For the key NAME, keyLength is 5, so the filter starts at position 5, byte 517. The closing
    // zeros come from the zeroed array.
    putLE(bytes, 504, 2, keyLength);
    putLE(bytes, 506, 2, filterLength);
    putLE(bytes, 508, 2, 0);
    putLE(bytes, 510, 2, keyLength);
    std::memcpy(bytes.data() + kPool, h.key.data(), h.key.size());
    std::memcpy(bytes.data() + kPool + keyLength, h.filter.data(), h.filter.size());
    return bytes;
}

std::array<std::byte, 12> encodeHeaderHead(const TagHeader& h) {
    std::array<std::byte, 12> head{};
    putLE(head, 0, 4, h.root);
    putLE(head, 4, 4, h.freeList);
    putLE(head, 8, 4, h.counter);
    return head;
}

TagHeader readHeader(ByteStore& store, uint32_t offset) {
    // Added in 64 bits: in 32 bits 0xFFFFFE00 + 1024 would wrap to 512 and pass.
    if (offset % kPageSize != 0 || uint64_t{offset} + kHeaderSize > store.size())
        damaged(store.name());
    HeaderBytes bytes;
    store.read(offset, bytes);
    return decodeHeader(bytes, store.name());
}

void writeHeaderHead(ByteStore& store, uint32_t offset, const TagHeader& header) {
    store.write(offset, encodeHeaderHead(header));
}

}  // namespace plat::tables::cdx
