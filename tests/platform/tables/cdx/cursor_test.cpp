// Seeking and walking a tag, also while it changes under the cursor.

#include "platform/tables/cdx/tag_cursor.h"

#include <gtest/gtest.h>

#include <map>

#include "memory_store.h"

namespace plat::tables::cdx {
namespace {

using testing::MemoryStore;

class CdxCursor : public ::testing::Test {
protected:
    void SetUp() override {
        // Enough names for several leaves; a few share a key.
        std::vector<Entry> entries;
        uint32_t r = 0;
        for (const char* n : {"Иванов", "Иваненко", "Петров", "Петров", "Сидоров", "Абрамов"})
            entries.push_back({textKey(n, 16), ++r});
        for (int i = 0; i < 400; ++i)
            entries.push_back(
                {textKey(std::string("Z").append(std::to_string(1000 + i)), 16), ++r});
        tag_.emplace(index_.addTag({.name = "FIO", .key = "fio", .keyLength = 16},
                                   KeyPadding::Blank, entries));
    }
    std::string key(const char* text) { return textKey(text, 16); }

    MemoryStore store_;
    CompoundIndex index_ = CompoundIndex::create(store_);
    std::optional<Tag> tag_;
};

TEST_F(CdxCursor, NearSeekFindsTheFirstKeyAtOrAbove) {
    TagCursor c(*tag_);
    struct Case {
        std::string sought;
        std::string found;  // empty: past the end
        uint32_t recno;
    };
    const std::vector<Case> cases{
        {"Иван", key("Иваненко"), 2},  // a prefix
        {"Иванов", key("Иванов"), 1},
        {"Ивао", key("Петров"), 3},    // between keys
        {"Петров", key("Петров"), 3},  // equal keys: the lowest record first
        {"", key("Z1000"), 7},         // everything is at or above nothing
        {"Я", "", 0},
    };
    for (const Case& k : cases) {
        bool found = c.seek(k.sought);
        ASSERT_EQ(found, !k.found.empty()) << k.sought;
        if (found) {
            EXPECT_EQ(c.entry().key, k.found) << k.sought;
            EXPECT_EQ(c.entry().recno, k.recno) << k.sought;
        }
    }
    EXPECT_TRUE(c.seek(key("Петров"), 4));
    EXPECT_EQ(c.entry().recno, 4u);
}

TEST_F(CdxCursor, ExactSeekNeedsTheKeyToBeginWithTheBytes) {
    TagCursor c(*tag_);
    EXPECT_TRUE(c.seekExact("Сид"));
    EXPECT_EQ(c.entry().recno, 5u);
    EXPECT_FALSE(c.seekExact("Сиг"));
    EXPECT_TRUE(c.valid());  // stands on the nearest key all the same
    EXPECT_FALSE(c.seekExact("Я"));
    EXPECT_FALSE(c.valid());
}

TEST_F(CdxCursor, BackwardSeekFindsTheLastKeyAtOrBelow) {
    TagCursor c(*tag_);
    for (const std::string& sought : {std::string("Петров"), key("Петров")}) {
        ASSERT_TRUE(c.seekLast(sought));
        EXPECT_EQ(c.entry().recno, 4u);  // the last of the equal keys
    }
    ASSERT_TRUE(c.seekLast("Петрп"));
    EXPECT_EQ(c.entry().recno, 4u);
    ASSERT_TRUE(c.seekLast("Я"));
    EXPECT_EQ(c.entry().recno, 5u);
    EXPECT_FALSE(c.seekLast("A"));  // below every key (latin A sorts before Z)
}

// Equal full-length keys over many leaves, with records added after the
// build: the backward seek stands on the last of them, the one a forward walk
// meets last, whichever leaf and inner page it lies in.
TEST(CdxCursorOverLeaves, BackwardSeekOfAFullKeyStandsOnItsLastRecord) {
    MemoryStore store;
    auto index = CompoundIndex::create(store);
    auto value = [](uint32_t recno, uint32_t run) {
        return numberKey(static_cast<double>(recno * 7919 % 3000 / run));
    };
    for (uint32_t run : {1u, 40u, 700u}) {
        Tag tag = index.addTag(
            {.name = std::string("N").append(std::to_string(run)), .key = "n", .keyLength = 8},
            KeyPadding::Zero, {});
        for (uint32_t r = 1; r <= 3000; ++r) tag.insert(value(r, run), r);
        std::map<std::string, uint32_t> lastOf;  // key -> its last record
        TagCursor walker(tag);
        for (bool ok = walker.first(); ok; ok = walker.next())
            lastOf[walker.entry().key] = walker.entry().recno;
        TagCursor c(tag);
        for (const auto& [key, recno] : lastOf) {
            ASSERT_TRUE(c.seekLast(key)) << run;
            ASSERT_EQ(c.entry().recno, recno) << run;
        }
        EXPECT_FALSE(c.seekLast(numberKey(-1)));
    }
}

TEST_F(CdxCursor, WalksOverLeavesBothWays) {
    TagCursor c(*tag_);
    ASSERT_TRUE(c.first());
    EXPECT_EQ(c.entry().key, key("Z1000"));
    int n = 1;
    while (c.next()) ++n;
    EXPECT_EQ(n, 406);
    EXPECT_FALSE(c.valid());
    EXPECT_FALSE(c.next());
    ASSERT_TRUE(c.last());
    EXPECT_EQ(c.entry().key, key("Сидоров"));
    ASSERT_TRUE(c.prev());
    EXPECT_EQ(c.entry().recno, 4u);
}

TEST_F(CdxCursor, FindsItsPlaceAgainAfterChanges) {
    TagCursor c(*tag_);
    ASSERT_TRUE(c.seek("Петров"));
    ASSERT_EQ(c.entry().recno, 3u);
    // The current entry goes: next() yields its successor, not the one after.
    ASSERT_TRUE(tag_->remove(key("Петров"), 3));
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.entry().recno, 4u);
    // A new entry just before the cursor is seen going back.
    tag_->insert(key("Петро"), 900);
    ASSERT_TRUE(c.prev());
    EXPECT_EQ(c.entry().recno, 900u);
    // Through another handle, and the cursor's entry is the last one removed.
    Tag other = index_.tag("fio", KeyPadding::Blank);
    ASSERT_TRUE(c.last());
    ASSERT_TRUE(other.remove(key("Сидоров"), 5));
    EXPECT_FALSE(c.next());
    ASSERT_TRUE(c.last());
    EXPECT_EQ(c.entry().recno, 4u);
}

TEST(CdxCursorOnEmptyTag, HasNothingToStandOn) {
    MemoryStore store;
    auto index = CompoundIndex::create(store);
    TagCursor c(index.addTag({.name = "E", .key = "e", .keyLength = 3}, KeyPadding::Blank, {}));
    EXPECT_FALSE(c.first());
    EXPECT_FALSE(c.last());
    EXPECT_FALSE(c.seek("A"));
    EXPECT_FALSE(c.seekLast("A"));
    EXPECT_FALSE(c.next());
    EXPECT_FALSE(c.prev());
}

}  // namespace
}  // namespace plat::tables::cdx
