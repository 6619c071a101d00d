#pragma once
// The .fpt memo file of a table.
//
// A 512-byte header holds the next free block (bytes 0-3, big-endian) and the
// block size (bytes 6-7, big-endian).  A memo starts on a block boundary with
// its kind (4 bytes BE, 1 for text) and its length (4 bytes BE), followed by
// its bytes.  Block 0 means "no memo" in a record.
//
// New memos are appended at the next free block; the blocks of a replaced
// memo stay unused until the table is packed, when compactMemos() copies the
// live memos into a fresh file.  A garbled block number or length is a
// FormatError naming the file, never a read beyond the file or a huge
// allocation.  MemoFile keeps no data of its own besides the block size: the
// next free block is read from the store at every append, so that appends of
// other openings (through the same store layer) are seen.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/tables/storage/byte_store.h"

namespace plat::tables::dbf {

constexpr uint32_t kMemoHeaderLength = 512;
constexpr uint16_t kDefaultBlockSize = 64;
constexpr uint32_t kMemoKindPicture = 0;
constexpr uint32_t kMemoKindText = 1;

struct Memo {
    uint32_t kind = kMemoKindText;
    std::string bytes;  // as stored, in the table's code page
};

class MemoFile {
public:
    /// Writes the header of an empty memo file into `store` (cut to 512 bytes).
    static void create(ByteStore& store, uint16_t blockSize = kDefaultBlockSize);

    /// Reads and checks the header (FormatError when it is garbled).  The store
    /// must outlive this object.
    explicit MemoFile(ByteStore& store);

    const std::string& name() const { return store_.name(); }
    uint16_t blockSize() const { return blockSize_; }
    uint32_t nextFreeBlock();

    /// The memo at `block` (not 0).
    Memo read(uint32_t block);
    /// The bytes of the memo at `block` into `out` (cleared first); returns
    /// its kind.
    uint32_t readInto(uint32_t block, std::string& out);

    /// Appends a memo and returns its first block (never 0).
    uint32_t append(std::string_view bytes, uint32_t kind = kMemoKindText);

private:
    void locate(uint32_t block, uint32_t& kind, uint32_t& length);

    ByteStore& store_;
    uint16_t blockSize_ = kDefaultBlockSize;
};

}  // namespace plat::tables::dbf
