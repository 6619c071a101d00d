// column_dat texts and the spreading of width changes.

#include "framework/grids/column_layout.h"

#include <gtest/gtest.h>

namespace plat::framework {
namespace {

TEST(ColumnData, IsWrittenInCollectionOrderWithHiddenAndNarrowColumnsFalse) {
    std::vector<ColumnState> columns = {
        {"_ColumX1", 80, 1, true}, {"_ColumX2", 60, 2, false}, {"_ColumX3", 0, 3, true}};
    EXPECT_EQ(formatColumnData(columns),
              "{_ColumX1,80,1,.t.,,,,} {_ColumX2,60,2,.f.,,,,} {_ColumX3,0,3,.f.,,,,} ");
}

TEST(ColumnData, ReadsBackWhatWasWrittenAndStopsAtAnEmptyEntry) {
    auto entries = parseColumnData("{a,80,2,.T.,,,,} {b,60,1,.f.,,,,} {} {c,10,3,.t.,,,,}");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "a");
    EXPECT_EQ(entries[0].width, 80);
    EXPECT_EQ(entries[0].position, 2);
    EXPECT_TRUE(entries[0].visible);
    EXPECT_FALSE(entries[1].visible);
}

TEST(ColumnData, IllFormedPartsKeepTheDesignAndABadFlagSkipsTheEntry) {
    auto entries = parseColumnData("{a,8x,,.t.,,,,} {b,50,1,yes,,,,} {c,70}");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "a");
    EXPECT_FALSE(entries[0].width.has_value());
    EXPECT_FALSE(entries[0].position.has_value());
}

struct Spread {
    const char* tags;
    int delta;
    bool rewidth;
    std::vector<int> widths;
    std::vector<int> expected;
};

TEST(SpreadWidth, FollowsTheTags) {
    const std::vector<Spread> cases = {
        {"v:h:", 10, false, {50, 50, 50}, {53, 53, 54}},
        {"v:h:", -10, false, {50, 50, 50}, {47, 47, 46}},
        {"v:h:", -9, false, {50, 2, 50}, {47, 0, 47}},
        {"v:h:n:", 30, false, {50, 50, 50}, {50, 50, 50}},
        {"v:", 30, false, {50, 50, 50}, {50, 50, 50}},
        {"v:", 30, true, {50, 50, 50}, {60, 60, 60}},
        {"v:h:c3:", 12, false, {50, 50, 50}, {50, 50, 62}},
        {"v:h:c1:c3:", 11, false, {50, 50, 50}, {55, 50, 56}},
    };
    for (const Spread& c : cases) {
        std::vector<int> positions = {1, 2, 3};
        std::vector<bool> visible = {true, true, true};
        EXPECT_EQ(
            spreadWidth(c.widths, positions, visible, readWidthTags(c.tags), c.delta, c.rewidth),
            c.expected)
            << c.tags << " " << c.delta;
    }
}

TEST(SpreadWidth, HiddenColumnsAndDisplayPositionsCount) {
    // Column 2 is hidden; column 3 stands in display position 1.
    auto result = spreadWidth({40, 40, 40}, {2, 3, 1}, {true, false, true}, readWidthTags("H:C1:"),
                              20, false);
    EXPECT_EQ(result, (std::vector<int>{40, 40, 60}));
}

}  // namespace
}  // namespace plat::framework
