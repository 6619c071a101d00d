// The tags of a compound file: definitions, replacement, deletion, free pages.

#include <gtest/gtest.h>

#include <algorithm>

#include "memory_store.h"
#include "platform/tables/cdx/compound_index.h"
#include "platform/tables/cdx/tag_cursor.h"

namespace plat::tables::cdx {
namespace {

using testing::MemoryStore;

// 7919 shares no factor with 1000, so up to 1000 entries get different keys in scattered order
// (919, 838, 757 and so on). With 2000 entries each key comes twice.
std::vector<Entry> names(int n, int length = 20) {
    std::vector<Entry> out;
    for (int i = 1; i <= n; ++i)
        out.push_back({textKey(std::string("NAME").append(std::to_string(i * 7919 % 1000)), length),
                       static_cast<uint32_t>(i)});
    return out;
}

// The entries in the order of a forward walk; an empty tag gives an empty vector.
std::vector<Entry> walk(const Tag& tag) {
    std::vector<Entry> out;
    TagCursor c(tag);
    for (bool ok = c.first(); ok; ok = c.next()) out.push_back(c.entry());
    return out;
}

TEST(CdxTags, DefinitionsReadBackInTheOrderAdded) {
    MemoryStore store;
    auto index = CompoundIndex::create(store);
    const std::vector<TagDefinition> defs{
        {.name = "NAME", .key = "upper(name)", .keyLength = 20},
        {.name = "DATA", .key = "data", .filter = "!deleted()", .keyLength = 8, .descending = true},
        {.name = "KOD", .key = "kod", .keyLength = 8, .unique = true},
        {.name = "A_1",
         .key = "dtos(data)+name",
         .filter = "kod>0",
         .keyLength = 28,
         .descending = true,
         .unique = true},
    };
    for (const TagDefinition& d : defs) index.addTag(d, KeyPadding::Blank, {});
    // A second object over the same store has to take the definitions from the bytes, not from
    // what the first one may remember.
    auto reopened = CompoundIndex::open(store);
    auto tags = reopened.tags();
    ASSERT_EQ(tags.size(), defs.size());
    // The names are not in alphabetical order, so a listing in the directory's key order, with A_1
    // first, would fail here.
    for (size_t i = 0; i < defs.size(); ++i) {
        EXPECT_EQ(tags[i].name, defs[i].name);
        EXPECT_EQ(tags[i].key, defs[i].key);
        EXPECT_EQ(tags[i].filter, defs[i].filter);
        EXPECT_EQ(tags[i].keyLength, defs[i].keyLength);
        EXPECT_EQ(tags[i].descending, defs[i].descending);
        EXPECT_EQ(tags[i].unique, defs[i].unique);
    }
    // Names are found whatever their case, and the definition returns the stored capitals.
    EXPECT_TRUE(reopened.hasTag("kod"));
    EXPECT_EQ(reopened.tag("a_1", KeyPadding::Blank).definition().name, "A_1");
    EXPECT_FALSE(reopened.hasTag("NONE"));
    EXPECT_THROW(reopened.tag("NONE", KeyPadding::Blank), FormatError);
}

TEST(CdxTags, HeaderBytesAsStored) {
    MemoryStore store;
    auto index = CompoundIndex::create(store);
    index.addTag({.name = "D",
                  .key = "data",
                  .filter = "x",
                  .keyLength = 8,
                  .descending = true,
                  .unique = true},
                 KeyPadding::Zero, {});
    auto b = [&](size_t at) { return std::to_integer<int>(store.bytes()[at]); };
    EXPECT_EQ(b(14), 0xE0);  // the directory
    EXPECT_EQ(b(12), 10);
    // An empty tag adds a header of 1024 bytes and one page of 512 at the end of the file, so the
    // header starts 1536 bytes before the end.
    const size_t h = store.bytes().size() - 1024 - 512;  // the tag's header, then its root
    EXPECT_EQ(b(h + 14), 0x60 + 1 + 8);
    EXPECT_EQ(b(h + 15), 1);
    EXPECT_EQ(b(h + 12), 8);
    EXPECT_EQ(b(h + 502), 1);
    // The key expression starts in the second half of the header. Reading it as a C string also
    // checks that a zero byte ends it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&store.bytes()[h + 512])), "data");
    // The header begins with the offset of the root page, lowest byte first. Two of its bytes are
    // compared, hence the remainder by 65536.
    EXPECT_EQ(b(h + 0) + 256 * b(h + 1), static_cast<int>(h + 1024) % 65536);
}

TEST(CdxTags, AddingReplacesATagOfTheSameNameInItsPlace) {
    MemoryStore store;
    auto index = CompoundIndex::create(store);
    index.addTag({.name = "NAME", .key = "name", .keyLength = 20}, KeyPadding::Blank, names(50));
    index.addTag({.name = "other", .key = "x", .keyLength = 20}, KeyPadding::Blank, names(3));
    // The name differs from the first tag's in case alone, so this replaces it. The count of 5
    // shows that none of the 50 old entries is left.
    Tag t = index.addTag({.name = "name", .key = "upper(name)", .keyLength = 20}, KeyPadding::Blank,
                         names(5));
    EXPECT_EQ(t.count(), 5u);
    auto tags = index.tags();
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].key, "upper(name)");
    EXPECT_EQ(tags[1].name, "OTHER");
}

TEST(CdxTags, DeletedTagsGiveTheirPagesBack) {
    MemoryStore store;
    auto index = CompoundIndex::create(store);
    index.addTag({.name = "KEEP", .key = "k", .keyLength = 20}, KeyPadding::Blank, names(300));
    index.addTag({.name = "TMP", .key = "t", .keyLength = 20}, KeyPadding::Blank, names(2000));
    // Measured with both tags in place. A rebuild of TMP has the same entries and so needs the
    // same number of pages; if the old ones were lost, each round would add to the file.
    const size_t size = store.bytes().size();
    for (int round = 0; round < 5; ++round)  // as a list re-sorts into one scratch tag
        index.addTag({.name = "TMP", .key = "t", .keyLength = 20}, KeyPadding::Blank, names(2000));
    EXPECT_EQ(store.bytes().size(), size);
    EXPECT_TRUE(index.deleteTag("tmp"));
    EXPECT_FALSE(index.deleteTag("tmp"));
    // KEEP must come through unharmed: a page freed by mistake would show as missing entries.
    EXPECT_EQ(walk(index.tag("KEEP", KeyPadding::Blank)).size(), 300u);
    ASSERT_EQ(index.tags().size(), 1u);

    // A new tag takes the freed pages; only its header is new.
    index.addTag({.name = "NEW", .key = "n", .keyLength = 20}, KeyPadding::Blank, names(2000));
    // NEW has the same entries as TMP had, so the freed pages suffice.
    EXPECT_EQ(store.bytes().size(), size + 1024);

    // Pages that a tag's removals free serve its next inserts.
    Tag keep = index.tag("KEEP", KeyPadding::Blank);
    // 10007 is a prime above the 1000 records used, so their keys all differ, and they arrive
    // scattered, not in rising order. They begin with X and so sort behind the NAME keys.
    auto key = [](uint32_t r) {
        return textKey(std::string("X").append(std::to_string(r * 7919 % 10007)), 20);
    };
    for (uint32_t r = 301; r <= 1300; ++r) keep.insert(key(r), r);
    const size_t grown = store.bytes().size();
    // The removals run in the order of the inserts, and the same inserts then follow again. The
    // file may not grow the second time, which holds only if emptied pages are taken up again.
    for (uint32_t r = 301; r <= 1300; ++r) ASSERT_TRUE(keep.remove(key(r), r));
    for (uint32_t r = 301; r <= 1300; ++r) keep.insert(key(r), r);
    EXPECT_EQ(store.bytes().size(), grown);
    EXPECT_EQ(keep.count(), 1300u);
}

// Freeing a tag's pages must not depend on knowing its padding: number keys
// read back with blanks for zeros look out of order.
TEST(CdxTags, TagsOfEitherPaddingAreDeletedAndReplaced) {
    std::vector<Entry> numbers;
    for (uint32_t r = 1; r <= 300; ++r) numbers.push_back({numberKey(r * 7.0), r});
    // The store belongs to the caller because the returned index goes on working on it. In both
    // blocks below it is declared before the index and so outlives it.
    auto build = [&](MemoryStore& store) {
        auto index = CompoundIndex::create(store);
        index.addTag({.name = "KOD", .key = "kod", .keyLength = 8}, KeyPadding::Zero, numbers);
        index.addTag({.name = "NAME", .key = "name", .keyLength = 20}, KeyPadding::Blank,
                     names(300));
        return index;
    };
    {
        MemoryStore store;
        auto index = build(store);
        // deleteTag is given no padding, so it has to free the pages without relying on the order
        // of the keys. The walk of NAME then shows that just KOD's pages went.
        EXPECT_TRUE(index.deleteTag("KOD"));
        EXPECT_EQ(walk(index.tag("NAME", KeyPadding::Blank)).size(), 300u);
        EXPECT_TRUE(index.deleteTag("NAME"));
        EXPECT_TRUE(index.tags().empty());
    }
    {
        MemoryStore store;
        auto index = build(store);
        const size_t size = store.bytes().size();
        Tag kod =
            index.addTag({.name = "KOD", .key = "kod", .keyLength = 8}, KeyPadding::Zero, numbers);
        // The handle from addTag and one looked up afresh must lead to the same entries, not one
        // of them to the old tree.
        EXPECT_EQ(walk(kod), walk(index.tag("KOD", KeyPadding::Zero)));
        EXPECT_EQ(kod.count(), 300u);
        EXPECT_EQ(store.bytes().size(), size);  // rebuilt on its own pages
        EXPECT_EQ(walk(index.tag("NAME", KeyPadding::Blank)).size(), 300u);
    }
}

TEST(CdxTags, AFreeListOfAnotherKindIsLeftAlone) {
    MemoryStore store;
    auto index = CompoundIndex::create(store);
    index.addTag({.name = "GONE", .key = "g", .keyLength = 20}, KeyPadding::Blank, names(300));
    index.deleteTag("GONE");
    // The head of the directory's free list, as another program might keep it.
    const uint32_t head = std::to_integer<uint32_t>(store.bytes()[4]) +
                          256 * std::to_integer<uint32_t>(store.bytes()[5]);
    // With a head of 0 the next line would change the directory's header instead of a free page.
    ASSERT_NE(head, 0u);
    // One stray byte in the middle makes the page differ from what our own freeing leaves, so it
    // must not be taken for a new page.
    store.bytes()[head + 100] = std::byte{0x5A};
    // A copy, because the writes below may move the store's memory; the page itself is found again
    // by its offset.
    const std::vector<std::byte> page(store.bytes().begin() + head,
                                      store.bytes().begin() + head + 512);
    const size_t size = store.bytes().size();
    Tag tag =
        index.addTag({.name = "NEW", .key = "n", .keyLength = 20}, KeyPadding::Blank, names(300));
    // The build and the later inserts both need pages, so both ways of getting one are tried
    // against the foreign list. The file has to grow instead.
    for (uint32_t r = 301; r <= 600; ++r)
        tag.insert(textKey(std::string("Y").append(std::to_string(r)), 20), r);
    EXPECT_GT(store.bytes().size(), size);
    EXPECT_TRUE(std::equal(page.begin(), page.end(), store.bytes().begin() + head));
    EXPECT_EQ(tag.count(), 600u);
}

TEST(CdxTags, DeletingAllTagsLeavesAnEmptyFile) {
    MemoryStore store;
    auto index = CompoundIndex::create(store);
    // The size with nothing but the directory. Deleting all tags must cut the file back to this,
    // whereas deleting one leaves its pages in the file for later use.
    const size_t empty = store.bytes().size();
    index.addTag({.name = "A", .key = "a", .keyLength = 20}, KeyPadding::Blank, names(1000));
    index.addTag({.name = "B", .key = "b", .keyLength = 20}, KeyPadding::Blank, names(1000));
    index.deleteAllTags();
    EXPECT_TRUE(index.tags().empty());
    EXPECT_EQ(store.bytes().size(), empty);
    EXPECT_TRUE(CompoundIndex::open(store).tags().empty());
}

TEST(CdxTags, BadDefinitionsAreRefused) {
    MemoryStore store;
    auto index = CompoundIndex::create(store);
    // The names are empty, of 11 characters, and with a blank inside; the key lengths are just
    // below and just above the range. In the last one the two texts make 600 bytes, more than the
    // 512 the header has from offset 512 on.
    const std::vector<TagDefinition> bad{
        {.name = "", .key = "a", .keyLength = 5},
        {.name = "ELEVENCHARS", .key = "a", .keyLength = 5},
        {.name = "TWO WORDS", .key = "a", .keyLength = 5},
        {.name = "A", .key = "a", .keyLength = 0},
        {.name = "A", .key = "a", .keyLength = 241},
        {.name = "A", .key = "", .keyLength = 5},
        {.name = "A",
         .key = std::string(300, 'k'),
         .filter = std::string(300, 'f'),
         .keyLength = 5},
    };
    for (const TagDefinition& d : bad)
        EXPECT_THROW(index.addTag(d, KeyPadding::Blank, {}), std::invalid_argument) << d.name;
    // The key has 8 bytes for a length of 5. addTag refuses it and does not cut it; cutting is
    // what textKey does beforehand.
    EXPECT_THROW(index.addTag({.name = "A", .key = "a", .keyLength = 5}, KeyPadding::Blank,
                              {{"TOO LONG", 1}}),
                 std::invalid_argument);
    // A refused definition may leave no trace in the directory, even when it is the entries that
    // are at fault.
    EXPECT_TRUE(index.tags().empty());
}

}  // namespace
}  // namespace plat::tables::cdx
