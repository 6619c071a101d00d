// The .fpt memo file: header, reading and appending memos.

#include "platform/tables/dbf/memo_file.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/tables/dbf/byte_order.h"
#include "platform/tables/dbf/damage.h"

namespace plat::tables::dbf {

namespace {

constexpr uint32_t kMemoPrefix = 8;  // kind and length

// Rounds up to whole blocks: with 64-byte blocks, 512 bytes take 8 and 513 take 9. blockSize must
// not be zero.
uint32_t blocksFor(uint64_t bytes, uint32_t blockSize) {
    return static_cast<uint32_t>((bytes + blockSize - 1) / blockSize);
}

}  // namespace

// The first free block is the one after the header: 8 for 64-byte blocks, 1 for 1024-byte blocks.
// The store is emptied first so that no old memos remain behind the new header.
void MemoFile::create(ByteStore& store, uint16_t blockSize) {
    if (blockSize == 0) throw std::invalid_argument("memo block size 0");
    std::vector<std::byte> header(kMemoHeaderLength, std::byte{0});
    storeBe32(header.data(), blocksFor(kMemoHeaderLength, blockSize));
    storeBe16(header.data() + 6, blockSize);
    store.resize(0);
    store.write(0, header);
}

MemoFile::MemoFile(ByteStore& store) : store_(store) {
    if (store_.size() < kMemoHeaderLength) damaged(name(), "файл короче заголовка");
    std::byte header[8];
    store_.read(0, header);
    blockSize_ = loadBe16(header + 6);
    // Every block calculation divides or multiplies by this size, so zero is refused here once.
    if (blockSize_ == 0) damaged(name(), "размер блока равен нулю");
}

uint32_t MemoFile::nextFreeBlock() {
    std::byte p[4];
    store_.read(0, p);
    return loadBe32(p);
}

// Checks a block number and its length before anything relies on them. Offsets inside the header
// are refused, which covers block 0 and, with 64-byte blocks, numbers 1 to 7 as well.
void MemoFile::locate(uint32_t block, uint32_t& kind, uint32_t& length) {
    const uint64_t size = store_.size();
    const uint64_t offset = uint64_t{block} * blockSize_;
    if (offset < kMemoHeaderLength || offset + kMemoPrefix > size) {
        damaged(name(), "неверный номер блока " + std::to_string(block));
    }
    std::byte prefix[kMemoPrefix];
    store_.read(offset, prefix);
    kind = loadBe32(prefix);
    length = loadBe32(prefix + 4);
    // Subtracting from size cannot wrap, because the check above showed that the prefix fits.
    if (length > size - offset - kMemoPrefix) {
        damaged(name(), "неверная длина в блоке " + std::to_string(block));
    }
}

Memo MemoFile::read(uint32_t block) {
    Memo memo;
    memo.kind = readInto(block, memo.bytes);
    return memo;
}

// The output is resized only after locate() has shown that the length fits in the file, so a
// garbled length cannot cause a huge allocation.
uint32_t MemoFile::readInto(uint32_t block, std::string& out) {
    uint32_t kind = 0;
    uint32_t length = 0;
    locate(block, kind, length);
    out.resize(length);
    if (length > 0) {
        store_.read(uint64_t{block} * blockSize_ + kMemoPrefix,
                    std::as_writable_bytes(std::span<char>(out.data(), out.size())));
    }
    return kind;
}

uint32_t MemoFile::append(std::string_view bytes, uint32_t kind) {
    // Never write below the end of what the file holds, even when its header
    // says otherwise: a stale "next free block" must not overwrite memos.  One
    // far beyond the end is garbled; writing there would blow the file up.
    const uint32_t first = blocksFor(kMemoHeaderLength, blockSize_);
    const uint32_t next = nextFreeBlock();
    const uint32_t end = blocksFor(store_.size(), blockSize_);
    if (next > end) damaged(name(), "неверный номер свободного блока " + std::to_string(next));
    // The memo starts at the end of the store, rounded up to a block; the header's number serves
    // only for the check above. With 64-byte blocks and 600 bytes stored, start is 10. A 100-byte
    // memo needs 108 bytes, so two blocks, and the next free block becomes 12.
    const uint64_t start = std::max({uint64_t{first}, uint64_t{end}});
    const uint64_t blocks = blocksFor(kMemoPrefix + uint64_t{bytes.size()}, blockSize_);
    if (bytes.size() > UINT32_MAX || start + blocks > UINT32_MAX) {
        throw TableError(name(), "Файл " + name() + " переполнен");
    }
    // Zero padding up to a whole block keeps the store's end on a block boundary.
    std::vector<std::byte> data(blocks * blockSize_, std::byte{0});
    storeBe32(data.data(), kind);
    storeBe32(data.data() + 4, static_cast<uint32_t>(bytes.size()));
    std::memcpy(data.data() + kMemoPrefix, bytes.data(), bytes.size());
    // The blocks go in before the header names the new free block. In the other order, a failed
    // write could leave that number beyond the end, and later appends would be refused.
    store_.write(start * blockSize_, data);
    std::byte header[4];
    storeBe32(header, static_cast<uint32_t>(start + blocks));
    store_.write(0, header);
    return static_cast<uint32_t>(start);
}

}  // namespace plat::tables::dbf
