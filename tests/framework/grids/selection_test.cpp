// Marks by key, the key text and the key list.

#include "framework/grids/selection.h"

#include <gtest/gtest.h>

namespace plat::framework {
namespace {

using values::Value;

// Unmarking leaves the entry in place with its mark off. Hence hasEntry and isMarked differ here,
// and the count, any and the key text go by marks, not entries.
TEST(Selection, AKeyMarkedAndUnmarkedAgainCountsAsNoMark) {
    Selection s;
    s.toggle(Value(42));
    s.toggle(Value(42));
    EXPECT_TRUE(s.hasEntry(Value(42)));
    EXPECT_FALSE(s.isMarked(Value(42)));
    EXPECT_EQ(s.count(), 0);
    EXPECT_FALSE(s.any());
    EXPECT_EQ(s.keyText(), "");
}

TEST(Selection, KeyTextListsTheMarkedKeysAscendingOnePerLine) {
    Selection s;
    for (int k : {42, 7, 19, 5}) s.set(Value(k), true);
    s.set(Value(5), false);
    // The order is that of numbers: as text, "19" would come before "7". The last line is ended
    // too.
    EXPECT_EQ(s.keyText(), "7\r\n19\r\n42\r\n");
}

TEST(Selection, KeyListOfOneKeyIsTheKeyAloneOfSeveralCommaFramed) {
    Selection s;
    s.set(Value(42), true);
    EXPECT_EQ(s.keyList(), "42");
    s.set(Value(7), true);
    std::string list = s.keyList();
    // With several keys a comma precedes each one, the first included. Their order is left open,
    // so both are accepted.
    EXPECT_TRUE(list == ",42,7" || list == ",7,42") << list;
}

TEST(Selection, TextKeysAreKeptWithoutTheirBlanks) {
    Selection s(KeyKind::Text);
    s.set(Value("А12   "), true);
    EXPECT_TRUE(s.isMarked(Value("А12")));
    EXPECT_EQ(s.keyText(), "А12\r\n");
}

TEST(Selection, ReadingKeyTextAddsNewKeysAndKeepsTheOthers) {
    Selection s;
    s.set(Value(3), true);
    s.set(Value(8), true);
    // The result counts the keys read, 8, 12 and 5, though 8 was marked already. Empty and blank
    // lines are skipped, either line ending will do, and the closing \x1a is not part of the 5.
    EXPECT_EQ(s.readKeyText("8\r\n\r\n12\n   \n5\x1a"), 3);
    EXPECT_EQ(s.markedKeys(), (std::vector<Value>{Value(3), Value(5), Value(8), Value(12)}));
}

TEST(Selection, TheFirstMarkedIsTheEarliestStillMarked) {
    Selection s;
    s.set(Value(9), true);
    s.set(Value(2), true);
    // The 9 was marked first but no longer counts, which leaves 2.
    s.set(Value(9), false);
    ASSERT_TRUE(s.firstMarked());
    EXPECT_EQ(*s.firstMarked(), Value(2));
    // Marked again, 9 keeps the place its entry had from the start.
    s.toggle(Value(9));
    EXPECT_EQ(*s.firstMarked(), Value(9));
    s.clear();
    EXPECT_FALSE(s.firstMarked());
}

}  // namespace
}  // namespace plat::framework
