// Damaged files: a FormatError naming the file, never a crash, a hang or a
// write on top of the damage.

#include <gtest/gtest.h>

#include <random>

#include "memory_store.h"
#include "platform/tables/cdx/compound_index.h"
#include "platform/tables/cdx/page.h"
#include "platform/tables/cdx/tag_cursor.h"

namespace plat::tables::cdx {
namespace {

using testing::MemoryStore;

// Two tags over a few leaves each, the second on numbers.
std::vector<std::byte> sampleFile() {
    // Entries are handed over in record order. With r % 97 each name falls on three or four
    // records (NAME5 on 5, 102, 199 and 296), so the names come unsorted and with equal keys,
    // while the numbers rise from 1.5 to 450.
    MemoryStore store;
    auto index = CompoundIndex::create(store);
    std::vector<Entry> names, numbers;
    for (uint32_t r = 1; r <= 300; ++r) {
        names.push_back({textKey(std::string("NAME").append(std::to_string(r % 97)), 12), r});
        numbers.push_back({numberKey(r * 1.5), r});
    }
    index.addTag({.name = "NAME", .key = "name", .keyLength = 12}, KeyPadding::Blank, names);
    index.addTag({.name = "SUM", .key = "sum", .keyLength = 8}, KeyPadding::Zero, numbers);
    return store.bytes();
}

// Everything a reader does with a file: every tag walked both ways, sought,
// counted; then one insert and one remove.
void useEverything(MemoryStore& store) {
    auto index = CompoundIndex::open(store);
    for (const TagDefinition& d : index.tags()) {
        // The definition does not tell the padding, so the key length stands in for it: in the
        // sample SUM has 8 and NAME has 12. A new sample tag has to keep to this rule.
        Tag tag = index.tag(d.name, d.keyLength == 8 ? KeyPadding::Zero : KeyPadding::Blank);
        TagCursor c(tag);
        // The empty bodies are enough: stepping makes the cursor read and check the pages. A ring
        // of links that went unnoticed would keep these loops from ending.
        for (bool ok = c.first(); ok; ok = c.next()) {
        }
        for (bool ok = c.last(); ok; ok = c.prev()) {
        }
        c.seek(std::string(static_cast<size_t>(d.keyLength), 'N'));
        c.seekLast("NAME5");
        tag.count();
        // Taken anew for each tag, because the insert and remove on the tag before may have
        // changed the bytes. The try covers both calls, so a remove that throws after its insert
        // has written fails the comparison too.
        const std::vector<std::byte> before = store.bytes();
        try {
            tag.insert(std::string(static_cast<size_t>(d.keyLength), 'M'), 77);
            tag.remove(std::string(static_cast<size_t>(d.keyLength), 'M'), 77);
        } catch (const FormatError&) {
            ASSERT_EQ(store.bytes(), before) << "written over the damage";
            // Passed on so that the caller can check the file name in the error. A failed
            // ASSERT_EQ above returns from the function instead, and the caller then sees no
            // exception.
            throw;
        }
    }
}

// An exception of another type is not caught here and fails the test by itself. The name must be
// in file() and in the message text.
void expectFormatError(MemoryStore& store) {
    try {
        useEverything(store);
        ADD_FAILURE() << "no error";
    } catch (const FormatError& e) {
        EXPECT_EQ(e.file(), store.name());
        EXPECT_NE(std::string(e.what()).find(store.name()), std::string::npos);
    }
}

// Lowest byte first: 512 is 0x00000200 and is stored as 00 02 00 00.
void put32(std::vector<std::byte>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = std::byte((v >> (8 * i)) & 0xFF);
}

// The leaves of the NAME tag, in the order of their pages: the pages between
// its header and the header of SUM.
std::vector<size_t> leavesOfFirstTag(const std::vector<std::byte>& b) {
    // The directory's header fills the first 1024 bytes and its page the next 512. In its entries
    // the key is a tag name and the record number is the offset of that tag's header. Keys are
    // sorted, so NAME is entry 0 and SUM entry 1.
    Node dir = decodePage(std::span(b).subspan(1024, 512), 1024, {10, ' '}, "x");
    uint32_t name = dir.entries.at(0).recno, sum = dir.entries.at(1).recno;
    std::vector<size_t> leaves;
    // A tag's header takes 1024 bytes, so pages start behind it. Bit 2 of a page's first byte
    // marks a leaf; inner pages are passed over.
    for (size_t at = name + 1024; at < sum; at += 512)
        if (std::to_integer<int>(b[at]) & 2) leaves.push_back(at);
    return leaves;
}

// The baseline for the other tests: if the untouched sample threw, their expected errors would
// prove nothing about the damage.
TEST(CdxDamage, TheSampleIsSound) {
    MemoryStore store("SAMPLE.CDX", sampleFile());
    EXPECT_NO_THROW(useEverything(store));
}

TEST(CdxDamage, TruncatedFiles) {
    const std::vector<std::byte> whole = sampleFile();
    // An empty file, a cut inside the directory's header, the header without its page, that page
    // (1024 to 1535) short of its last byte, half the file, and a file lacking just one byte.
    for (size_t size :
         {size_t{0}, size_t{100}, size_t{1024}, size_t{1535}, whole.size() / 2, whole.size() - 1}) {
        std::vector<std::byte> cut(whole.begin(), whole.begin() + static_cast<long>(size));
        MemoryStore store("CUT.CDX", cut);
        SCOPED_TRACE(size);
        expectFormatError(store);
    }
}

TEST(CdxDamage, NeighbourLinksThatLeadBack) {
    const std::vector<std::byte> whole = sampleFile();
    std::vector<size_t> leaves = leavesOfFirstTag(whole);
    // The cases index up to leaves[2]; a smaller sample would read past the vector.
    ASSERT_GE(leaves.size(), 3u);
    struct Case {
        const char* what;
        size_t page;
        size_t field;  // 4 left, 8 right
        uint32_t to;
    };
    // 512 lies inside the directory's header, whole.size() is the first offset behind the last
    // page, and a page's offset plus 7 is no multiple of 512.
    const std::vector<Case> cases{
        {"right to itself", leaves[1], 8, static_cast<uint32_t>(leaves[1])},
        {"right to the first", leaves[2], 8, static_cast<uint32_t>(leaves[0])},
        {"left to itself", leaves[1], 4, static_cast<uint32_t>(leaves[1])},
        {"right into the header", leaves[0], 8, 512},
        {"right off the file", leaves[0], 8, static_cast<uint32_t>(whole.size())},
        {"right not on a page", leaves[0], 8, static_cast<uint32_t>(leaves[1] + 7)},
    };
    for (const Case& k : cases) {
        std::vector<std::byte> b = whole;
        put32(b, k.page + k.field, k.to);
        MemoryStore store("LINK.CDX", b);
        SCOPED_TRACE(k.what);
        expectFormatError(store);
    }
}

TEST(CdxDamage, GarbledPageFields) {
    const std::vector<std::byte> whole = sampleFile();
    const size_t leaf = leavesOfFirstTag(whole)[0];
    struct Case {
        const char* what;
        size_t at;
        int value;
    };
    // Each case replaces a single byte of a fresh copy. Offset 12 of the file is the directory's
    // own key length, 10 when sound; 250 is more than a tag may have, as 241 is already refused.
    const std::vector<Case> cases{
        {"kind", leaf, 9},
        {"key count", leaf + 2, 250},
        {"bytes per entry", leaf + 23, 0},
        {"bytes per entry", leaf + 23, 200},
        {"record bits", leaf + 20, 60},
        {"directory key length", 12, 0},
        {"directory key length", 12, 250},
    };
    for (const Case& k : cases) {
        std::vector<std::byte> b = whole;
        b[k.at] = std::byte(k.value);
        MemoryStore store("FIELD.CDX", b);
        SCOPED_TRACE(k.what);
        expectFormatError(store);
    }
}

TEST(CdxDamage, TagNamesThatCannotBe) {
    // The directory's keys lie at the end of its page, the first name last.
    for (const char* name : {"    ", "N ME", std::string_view("NA\0E", 4).data()}) {
        std::vector<std::byte> b = sampleFile();
        // The page ends at 1536, so the bytes go to 1532 through 1535, over N, A, M and E. Copying
        // by count carries the zero byte of the third name and the E behind it.
        for (size_t i = 0; i < 4; ++i) b[1536 - 4 + i] = std::byte(name[i]);
        MemoryStore store("NAMES.CDX", b);
        EXPECT_THROW(CompoundIndex::open(store).tags(), FormatError) << name;
    }
}

TEST(CdxDamage, TagHeadersThatCannotBe) {
    // NAME's header moved onto the directory's, then onto SUM's.
    for (int second : {0, 1}) {
        std::vector<std::byte> b = sampleFile();
        Node dir = decodePage(std::span(b).subspan(1024, 512), 1024, {10, ' '}, "x");
        // Offset 0 is the directory's own header. In the second round both names lead to one
        // header.
        dir.entries[0].recno = second ? dir.entries[1].recno : 0;
        // Record numbers lie in packed bits, so the page is decoded, changed and encoded again
        // instead of patched. The result is empty if the entries do not fit.
        auto page = encodeNode(dir, {10, ' '});
        ASSERT_TRUE(page);
        std::copy(page->begin(), page->end(), b.begin() + 1024);
        MemoryStore store("HEADERS.CDX", b);
        EXPECT_THROW(CompoundIndex::open(store).tags(), FormatError);
        // SUM's own entry is unharmed, but freeing its pages while NAME leads to the same header
        // would pull them from under NAME. The refusal has to come before the first write.
        EXPECT_THROW(CompoundIndex::open(store).deleteTag("SUM"), FormatError);
        EXPECT_EQ(store.bytes(), b);
    }
}

TEST(CdxDamage, ARebuildOverABadFreeListWritesNothing) {
    MemoryStore store("REBUILD.CDX");
    auto index = CompoundIndex::create(store);
    std::vector<Entry> few, many;
    for (uint32_t r = 1; r <= 5000; ++r) {
        (r <= 100 ? few : many)
            .push_back({textKey(std::string("K").append(std::to_string(r)), 12), r});
        // The small entries go into both lists, so many holds all 5000 records and few the first
        // 100.
        if (r <= 100) many.push_back(few.back());
    }
    index.addTag({.name = "A", .key = "a", .keyLength = 12}, KeyPadding::Blank, few);
    index.addTag({.name = "B", .key = "b", .keyLength = 12}, KeyPadding::Blank, few);
    // Puts B's pages on the free list, which the larger build of A is then expected to draw on.
    index.deleteTag("B");
    put32(store.bytes(), 4, 7);  // the directory's free list leads nowhere
    const std::vector<std::byte> before = store.bytes();
    EXPECT_THROW(index.addTag({.name = "A", .key = "a", .keyLength = 12}, KeyPadding::Blank, many),
                 FormatError);
    EXPECT_EQ(store.bytes(), before);
}

TEST(CdxDamage, RandomCorruptionNeverCrashesOrHangs) {
    const std::vector<std::byte> whole = sampleFile();
    // The fixed seed repeats the same 1500 rounds on every run, so a failure can be reproduced.
    std::mt19937 rng(4711);
    int errors = 0;
    for (int round = 0; round < 1500; ++round) {
        std::vector<std::byte> b = whole;
        for (unsigned n = 1 + rng() % 4; n > 0; --n) {
            // Mostly page heads and packed entries, where the structure is.
            size_t page = rng() % (b.size() / 512);
            // Half the hits fall on a page's first 32 bytes, where the link, count and width
            // fields lie; the rest fall anywhere in the page.
            size_t at = page * 512 + (rng() % 2 ? rng() % 32 : rng() % 512);
            // Either a random byte or one flipped bit. A flip keeps the value close to a plausible
            // one: 0x02 with bit 0 flipped is 0x03.
            b[at] = std::byte(rng() % 2 ? rng() & 0xFF
                                        : (std::to_integer<unsigned>(b[at]) ^ (1u << (rng() % 8))));
        }
        MemoryStore store("FUZZ.CDX", b);
        // A round without an error is fine, since a changed byte may be unused or still make a
        // valid key. Only an exception of another type, or a write before an error, fails.
        try {
            useEverything(store);
        } catch (const FormatError& e) {
            ASSERT_EQ(e.file(), "FUZZ.CDX");
            ++errors;
        }
    }
    EXPECT_GT(errors, 100);  // the damage is seen, not only survived
}

}  // namespace
}  // namespace plat::tables::cdx
