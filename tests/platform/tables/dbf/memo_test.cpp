// The .fpt memo file: layout, garbled pointers and lengths, compaction.

#include <gtest/gtest.h>

#include <functional>

#include "test_table.h"

namespace plat::tables::dbf {
namespace {

using testing::MemoryStore;
using testing::TestTable;
using values::Value;

// Reads four bytes, the most significant first, so 00 00 00 08 gives 8. Each byte is widened
// before its shift, which keeps the top one out of a signed int's sign bit.
uint32_t be32(MemoryStore& s, size_t at) {
    return uint32_t{s.at(at)} << 24 | uint32_t{s.at(at + 1)} << 16 | uint32_t{s.at(at + 2)} << 8 |
           s.at(at + 3);
}

// Works on the bytes of the store directly, so a MemoFile already open on it isn't told. The first
// byte gets v >> 24 and the last v >> 0.
void setBe32(MemoryStore& s, size_t at, uint32_t v) {
    for (size_t i = 0; i < 4; ++i) s.set(at + i, static_cast<uint8_t>(v >> (8 * (3 - i))));
}

TEST(FptMemoFile, AppendsOnBlocksAfterTheHeader) {
    MemoryStore store("m.fpt");
    MemoFile::create(store);
    EXPECT_EQ(store.size(), 512u);
    EXPECT_EQ(be32(store, 0), 8u);
    // Blocks are counted from the start of the file: the 512-byte header covers blocks 0 to 7 of
    // 64 bytes, hence the first free block 8.
    EXPECT_EQ(store.at(6) << 8 | store.at(7), 64);

    MemoFile memo(store);
    EXPECT_EQ(memo.append("abc"), 8u);
    EXPECT_EQ(memo.nextFreeBlock(), 9u);
    const std::string long_(100, 'x');
    EXPECT_EQ(memo.append(long_, kMemoKindPicture), 9u);
    EXPECT_EQ(memo.nextFreeBlock(), 11u);  // 8 + 100 bytes take two blocks
    EXPECT_EQ(store.size(), 11u * 64);
    EXPECT_EQ(be32(store, 8 * 64), kMemoKindText);
    EXPECT_EQ(be32(store, 8 * 64 + 4), 3u);

    EXPECT_EQ(memo.read(8).bytes, "abc");
    const Memo second = memo.read(9);
    EXPECT_EQ(second.kind, kMemoKindPicture);
    EXPECT_EQ(second.bytes, long_);
    // An empty memo still gets a block of its own and reads back as empty.
    EXPECT_EQ(memo.append(""), 11u);
    EXPECT_EQ(memo.read(11).bytes, "");

    MemoryStore big("big.fpt");
    MemoFile::create(big, 512);
    // With 512-byte blocks the header fills block 0 alone.
    EXPECT_EQ(MemoFile(big).append("a"), 1u);
}

TEST(FptMemoFile, AStaleNextFreeBlockNeverOverwritesMemos) {
    MemoryStore store("m.fpt");
    MemoFile::create(store);
    MemoFile memo(store);
    memo.append("first");
    memo.append("second");
    // Points the header back at the block of "first". The file ends after block 9, so the append
    // must go to 10 whatever the header says.
    setBe32(store, 0, 8);
    EXPECT_EQ(memo.append("third"), 10u);
    EXPECT_EQ(memo.read(8).bytes, "first");
    EXPECT_EQ(memo.read(9).bytes, "second");
}

TEST(FptMemoFile, GarbledHeadersBlocksAndLengthsNameTheFile) {
    // ADD_FAILURE records a failure without throwing, so the catch can't swallow it. An exception
    // of another type leaves the lambda and fails the test.
    auto expectDamage = [](const std::function<void()>& f, const char* what) {
        try {
            f();
            ADD_FAILURE() << "accepted: " << what;
        } catch (const FormatError& e) {
            EXPECT_EQ(e.file(), "m.fpt") << what;
            EXPECT_NE(std::string(e.what()).find("m.fpt"), std::string::npos) << what;
        }
    };
    MemoryStore store("m.fpt");
    MemoFile::create(store);
    MemoFile memo(store);
    memo.append("text");
    // Block 3 starts at byte 192, within the 512 of the header.
    expectDamage([&] { memo.read(3); }, "block inside the header");
    // One memo was written, in block 8, so block 9 starts exactly at the file's size of 576 bytes.
    expectDamage([&] { memo.read(9); }, "block at the end");
    // This block times 64 doesn't fit in 32 bits; a wrapped offset would be wrong.
    expectDamage([&] { memo.read(0xFFFFFFFF); }, "block far beyond the end");
    // The length is the second number of the memo's block, after its kind.
    setBe32(store, 8 * 64 + 4, 0x7FFFFFF0);
    expectDamage([&] { memo.read(8); }, "length beyond the end");
    // Too low a number is put right, as the test above shows, but one far past the end is refused.
    // The memo was opened earlier, so this relies on append reading the header again.
    setBe32(store, 0, 0x01000005);
    expectDamage([&] { memo.append("x"); }, "next free block far beyond the end");
    // The refused append added nothing: eight header blocks and one memo.
    EXPECT_EQ(store.size(), 9u * 64);

    MemoryStore zero("m.fpt");
    MemoFile::create(zero);
    zero.set(6, 0), zero.set(7, 0);
    expectDamage([&] { MemoFile m(zero); }, "block size 0");
    MemoryStore cut("m.fpt");
    MemoFile::create(cut);
    cut.resize(100);
    expectDamage([&] { MemoFile m(cut); }, "cut header");
}

TEST(FptMemoFile, GarbledPointerInARecordIsAFormatError) {
    TestTable t({{"PRIM", FieldType::Memo}}, values::CodePage::Windows1251, "t.dbf");
    t.append({"memo text"});
    std::vector<std::byte> rec = t.record(1);
    // Changes only the copy of the record in rec; the table in the store stays good.
    t.codec.setMemoBlock(rec, 0, 123456);
    EXPECT_THROW(t.codec.decode(rec, 0, t.memo.get()), FormatError);
    // Decodes again to look into the exception, which must name the memo file and not the table.
    try {
        t.codec.decode(rec, 0, t.memo.get());
    } catch (const FormatError& e) {
        EXPECT_EQ(e.file(), "t.fpt");
    }
}

TEST(FptMemoFile, CompactionKeepsOnlyLiveMemos) {
    TestTable t({{"KOD", FieldType::Integer}, {"A", FieldType::Memo}, {"B", FieldType::Memo}});
    t.append({1, "один", ""});
    t.append({2, std::string(500, 'z'), "два"});
    t.append({3, "три", "три-б"});
    // Replacing a memo leaves its old blocks unused.
    std::vector<std::byte> rec = t.record(2);
    t.codec.encode(rec, 1, "short", t.memo.get());
    t.dbf.write(t.codec.structure().recordOffset(2), rec);
    // Two fields sharing one memo keep sharing it.
    rec = t.record(3);
    // B now points at the block of A, so nothing refers to "три-б" any more.
    t.codec.setMemoBlock(rec, 2, t.codec.memoBlock(rec, 1));
    t.dbf.write(t.codec.structure().recordOffset(3), rec);
    const uint64_t before = t.fpt.size();

    MemoryStore fresh("fresh.fpt");
    MemoFile::create(fresh, t.memo->blockSize());
    MemoFile target(fresh);
    compactMemos(t.dbf, t.codec, t.count, *t.memo, target);
    EXPECT_LT(fresh.size(), before);
    // The live memos are "один", "short", "два" and the shared "три", a block each; the empty B of
    // record 1 takes none.
    EXPECT_EQ(fresh.size(), 512u + 4 * 64);  // "три-б" is no longer referenced

    const std::vector<std::vector<Value>> expected = {
        {1, "один", ""}, {2, "short", "два"}, {3, "три", "три"}};
    for (uint32_t recno = 1; recno <= 3; ++recno) {
        // Compaction has rewritten the block numbers in t.dbf, so its records are decoded against
        // target and no longer against t.memo.
        EXPECT_EQ(t.codec.decodeAll(t.record(recno), &target), expected[recno - 1]) << recno;
    }
    EXPECT_EQ(t.codec.memoBlock(t.record(3), 1), t.codec.memoBlock(t.record(3), 2));
}

}  // namespace
}  // namespace plat::tables::dbf
