// Inserts and removes keep a tag equal to a sorted model, in any shape.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "index_dump.h"
#include "memory_store.h"
#include "platform/tables/cdx/compound_index.h"
#include "platform/tables/cdx/tag_cursor.h"

namespace plat::tables::cdx {
namespace {

using testing::MemoryStore;
using Model = std::multiset<std::pair<std::string, uint32_t>>;

// A walk forward only, cheap enough for every step.
void expectWalk(const Tag& tag, const Model& model) {
    TagCursor c(tag);
    auto it = model.begin();
    // The cursor and the model iterator move in step, so the first entry out of place fails here.
    // The model sorts by key and then by record number, which is the order the tag has to keep.
    for (bool ok = c.first(); ok; ok = c.next(), ++it) {
        // Checked before the model is read below, because a tag with surplus entries would carry
        // the iterator past the end. A failed ASSERT leaves only this helper; the calling test
        // goes on.
        ASSERT_NE(it, model.end());
        ASSERT_EQ(c.entry().key, it->first);
        ASSERT_EQ(c.entry().recno, it->second);
    }
    // Catches a tag that ends early, which the loop alone would accept.
    ASSERT_EQ(it, model.end());
}

// Collects the tag in both directions and compares each list with the model. This covers last()
// and prev(), which expectWalk does not call.
void expectSame(const Tag& tag, const Model& model) {
    std::vector<std::pair<std::string, uint32_t>> forward, backward;
    TagCursor c(tag);
    for (bool ok = c.first(); ok; ok = c.next())
        forward.emplace_back(c.entry().key, c.entry().recno);
    for (bool ok = c.last(); ok; ok = c.prev())
        backward.emplace_back(c.entry().key, c.entry().recno);
    std::vector<std::pair<std::string, uint32_t>> expected(model.begin(), model.end());
    ASSERT_EQ(forward, expected);
    std::reverse(backward.begin(), backward.end());
    ASSERT_EQ(backward, expected);
    // The stored total is compared on its own, so a count that drifted from the entries shows even
    // when both walks are right.
    ASSERT_EQ(tag.count(), model.size());
}

struct Shape {
    const char* name;
    int keyLength;
    KeyPadding padding;
    int keys;  // distinct key values drawn from
    // Record numbers are drawn from 1 up to this value. The 4000000000 of "big_records" is beyond
    // a signed 32-bit integer, so numbers from the upper half of the unsigned range occur too.
    uint32_t records;
};

class CdxRandomRun : public ::testing::TestWithParam<Shape> {};

// Keys of a few shapes: shared prefixes, trailing padding, all padding.
std::string randomKey(std::mt19937& rng, const Shape& s) {
    // The value decides the whole key: 23 gives "K", 23 % 7 = 2, 23 % 5 = 3 letters Z and the
    // number itself, so "K2ZZZ23".
    int v = static_cast<int>(rng() % static_cast<unsigned>(s.keys));
    std::string key = std::string("K").append(std::to_string(v % 7)) + std::string(v % 5, 'Z') +
                      std::to_string(v);
    // The multiples of 11, 0 included, all become one key of nothing but padding, so that key
    // gathers many records. Of 400 values these are 37.
    if (v % 11 == 0) key.clear();
    // A longer key is cut and a shorter one is filled by the resize below. At length 8 the values
    // 19 and 194 both end as "K5ZZZZ19", so different values can share a key.
    std::string out = key.substr(0, static_cast<size_t>(s.keyLength));
    out.resize(static_cast<size_t>(s.keyLength), static_cast<char>(s.padding));
    return out;
}

TEST_P(CdxRandomRun, MatchesAMultiset) {
    const Shape s = GetParam();
    MemoryStore store;
    auto index = CompoundIndex::create(store);
    Tag tag = index.addTag({.name = "T", .key = "k", .keyLength = s.keyLength}, s.padding, {});
    // The fixed seed makes a failing run repeat step for step.
    std::mt19937 rng(20240601);
    Model model;
    for (int step = 0; step < 3000; ++step) {
        // Two steps in three insert, so the tag keeps growing while removals go on. An empty model
        // must insert, since the other branch takes a remainder by its size.
        if (model.empty() || rng() % 3 != 0) {
            std::string key = randomKey(rng, s);
            uint32_t recno = 1 + rng() % s.records;
            // Only the same key with the same record number is a duplicate here. An equal key
            // under another number is a new entry.
            bool fresh = !model.count({key, recno});
            EXPECT_EQ(tag.insert(key, recno),
                      fresh ? InsertResult::Inserted : InsertResult::Duplicate);
            if (fresh) model.insert({key, recno});
        } else {
            auto it = model.begin();
            std::advance(it, static_cast<long>(rng() % model.size()));
            ASSERT_TRUE(tag.remove(it->first, it->second));
            EXPECT_FALSE(tag.contains(it->first, it->second));
            // Erased last, because the iterator supplies the key and number for the two calls
            // above.
            model.erase(it);
        }
        expectWalk(tag, model);
        // The costlier check in both directions runs on 20 of the 3000 steps, starting with step
        // 0.
        if (step % 150 == 0) expectSame(tag, model);
    }
    expectSame(tag, model);
    if (s.padding == KeyPadding::Blank) {  // another reader agrees
        std::vector<std::pair<std::string, std::string>> expected;
        // The expected keys have their trailing blanks stripped. For an all-blank key
        // find_last_not_of returns npos, and npos + 1 wraps to 0, which leaves an empty string.
        for (const auto& [key, recno] : model)
            expected.emplace_back(key.substr(0, key.find_last_not_of(' ') + 1),
                                  std::to_string(recno));
        EXPECT_EQ(testing::indexDump(store, "char", "T"), expected);
    }
    // Emptied again, the tag still works and has handed its pages back.
    for (const auto& [key, recno] : Model(model)) ASSERT_TRUE(tag.remove(key, recno));
    // The loop above walked a copy of the model, so the model itself is still full and has to be
    // emptied before the comparison.
    model.clear();
    expectSame(tag, model);
    tag.insert(randomKey(rng, s), 1);
    EXPECT_EQ(tag.count(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CdxRandomRun,
                         ::testing::Values(Shape{"short", 10, KeyPadding::Blank, 400, 5000},
                                           Shape{"numbers", 8, KeyPadding::Zero, 300, 100000},
                                           Shape{"wide", 240, KeyPadding::Blank, 2000, 70000},
                                           Shape{"big_records", 20, KeyPadding::Blank, 50,
                                                 4000000000u}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CdxTree, BulkBuildEqualsInsertsAndOrdersEqualKeysByRecord) {
    std::vector<Entry> entries;
    Model model;
    std::mt19937 rng(7);
    // Records arrive in descending order, the reverse of what equal keys must end up in. With 700
    // possible keys for 8000 records, each key has about eleven records to put in order.
    for (uint32_t r = 8000; r >= 1; --r) {
        std::string key = textKey(std::string("N").append(std::to_string(rng() % 700)), 12);
        entries.push_back({key, r});
        model.insert({key, r});
    }
    // Also in record order, as a scan of the table gives them.
    std::vector<Entry> inRecordOrder(entries.rbegin(), entries.rend());
    MemoryStore scanned;
    auto index = CompoundIndex::create(scanned);
    expectSame(
        index.addTag({.name = "T", .key = "k", .keyLength = 12}, KeyPadding::Blank, inRecordOrder),
        model);
    // Two separate stores, so that the sizes of the two files can be compared at the end.
    MemoryStore built, inserted;
    auto a = CompoundIndex::create(built);
    Tag bulk = a.addTag({.name = "T", .key = "k", .keyLength = 12}, KeyPadding::Blank, entries);
    expectSame(bulk, model);
    auto b = CompoundIndex::create(inserted);
    Tag one = b.addTag({.name = "T", .key = "k", .keyLength = 12}, KeyPadding::Blank, {});
    // The same entries in the same order as the bulk build, but one at a time, so only the way of
    // building differs.
    for (const Entry& e : entries) one.insert(e.key, e.recno);
    expectSame(one, model);
    // The bottom-up build packs its leaves full.
    EXPECT_LT(built.bytes().size(), inserted.bytes().size());
}

TEST(CdxTree, BulkBuildSortsKeysThatShareLongPrefixes) {
    // Keys that differ only at byte 0, 15, 16, 31, 32 or 49 of 50, each
    // several times, in random order.
    std::mt19937 rng(11);
    std::vector<Entry> entries;
    Model all, firsts;
    std::map<std::string, uint32_t> lowest;
    for (uint32_t r = 1; r <= 3000; ++r) {
        std::string key(50, 'A');
        size_t at = std::vector<size_t>{0, 15, 16, 31, 32, 49}[rng() % 6];
        key[at] = static_cast<char>('B' + rng() % 3);
        // A blank in the last byte equals the padding, so these keys end in a byte that looks like
        // fill. It also overwrites a letter just put at 49. In all, 34 different keys are possible
        // for the 3000 records.
        if (rng() % 4 == 0) key[49] = ' ';
        entries.push_back({key, r});
        all.insert({key, r});
        // Record numbers rise in this loop, so the first one seen for a key is its lowest.
        if (!lowest.count(key)) lowest[key] = r;
    }
    for (const auto& [key, r] : lowest) firsts.insert({key, r});
    // In record order, as a scan of the table gives them, and shuffled: the
    // two are sorted by different means.
    for (const bool shuffled : {false, true}) {
        // Reorders the list in place for the second pass only. The two models stay valid, as they
        // do not depend on the order of entries.
        if (shuffled) std::shuffle(entries.begin(), entries.end(), rng);
        MemoryStore store;
        auto index = CompoundIndex::create(store);
        expectSame(
            index.addTag({.name = "ALL", .key = "k", .keyLength = 50}, KeyPadding::Blank, entries),
            all);
        // A second tag in the same index gets the same entries but is unique, so of each key only
        // the lowest record may remain.
        expectSame(index.addTag({.name = "ONE", .key = "k", .keyLength = 50, .unique = true},
                                KeyPadding::Blank, entries),
                   firsts);
    }
}

TEST(CdxTree, UniqueTagKeepsTheLowestRecordOfAKey) {
    MemoryStore store;
    auto index = CompoundIndex::create(store);
    // The entries are unsorted and each key comes twice, once with the lower record first and once
    // with it last, so keeping simply the first or the last one would fail.
    Tag tag = index.addTag({.name = "U", .key = "k", .keyLength = 4, .unique = true},
                           KeyPadding::Blank, {{"BBBB", 9}, {"AAAA", 5}, {"BBBB", 3}, {"AAAA", 8}});
    Model model{{"AAAA", 5}, {"BBBB", 3}};
    expectSame(tag, model);
    // Record 5 holds the key. The higher number 6 is turned away, while the lower number 2 on the
    // next line takes its place.
    EXPECT_EQ(tag.insert("AAAA", 6), InsertResult::Duplicate);
    EXPECT_EQ(tag.insert("AAAA", 2), InsertResult::Replaced);
    EXPECT_EQ(tag.insert("CCCC", 1), InsertResult::Inserted);
    expectSame(tag, {{"AAAA", 2}, {"BBBB", 3}, {"CCCC", 1}});
    // Record 2 changes its key: the engine removes it and offers record 5,
    // which still holds the old key.
    EXPECT_TRUE(tag.remove("AAAA", 2));
    EXPECT_FALSE(tag.remove("AAAA", 6));  // never indexed: nothing to re-offer
    // The key is free after the removal, so record 5 goes in as a new entry, although it is higher
    // than the record 2 that held the key before.
    EXPECT_EQ(tag.insert("AAAA", 5), InsertResult::Inserted);
    expectSame(tag, {{"AAAA", 5}, {"BBBB", 3}, {"CCCC", 1}});
}

TEST(CdxTree, KeysOfTheWrongLengthAreRefused) {
    MemoryStore store;
    auto index = CompoundIndex::create(store);
    Tag tag = index.addTag({.name = "T", .key = "k", .keyLength = 4}, KeyPadding::Blank, {});
    // Three bytes for a key length of four: insert throws instead of padding the key, while remove
    // just reports that there is no such entry.
    EXPECT_THROW(tag.insert("ABC", 1), std::invalid_argument);
    EXPECT_FALSE(tag.remove("ABC", 1));
    EXPECT_EQ(tag.count(), 0u);
}

}  // namespace
}  // namespace plat::tables::cdx
