// The load plan of the multi-table tree and its node keys, without a window.

#include <gtest/gtest.h>

#include "framework/trees/easytree_plan.h"

namespace plat::framework {
namespace {

using values::Value;

TEST(EasyTreePlan, NodeKeysCarryTheRowKeyAndThePlanRow) {
    // The plan row is padded to three digits.
    EXPECT_EQ(nodeKey(Value(15), 2), "15:002");
    EXPECT_EQ(nodeKey(Value("  АБВ  "), 12), "АБВ:012");
    // Cut to 20 characters (letters, not bytes), then trimmed.
    EXPECT_EQ(nodeKey(Value("Длинное название группы"), 1), "Длинное название гру:001");
    // The first 20 characters are 19 letters and a blank; trimming leaves the 19 letters.
    EXPECT_EQ(nodeKey(Value("abcdefghijklmnopqrs tuv"), 1), "abcdefghijklmnopqrs:001");

    EXPECT_EQ(planRowOf("15:002"), 2);
    // The last colon separates the plan row, so an id may contain colons itself.
    EXPECT_EQ(planRowOf("12:30:104"), 104);
    // The root and placeholders belong to no plan row and give 0.
    EXPECT_EQ(planRowOf("0_"), 0);
    EXPECT_EQ(planRowOf("*15:002"), 0);
    // The letter chooses the type of the id: 'N' a number, 'C' text.
    EXPECT_EQ(idOf("15:002", 'N'), Value(15));
    EXPECT_EQ(idOf("12:30:001", 'C'), Value("12:30"));
    EXPECT_EQ(idOf("0_", 'N'), Value());
    EXPECT_TRUE(isPlaceholder(placeholderKey("15:002")));
    EXPECT_FALSE(isPlaceholder("15:002"));
}

// A table counts when its name and a dot follow an equal sign, also in ">=" and "==". Names come
// out in lower case and once each; quoted text and numbers such as 1.5 are passed over.
TEST(EasyTreePlan, TheTablesARelationJoinsAreNamedAfterItsEqualSigns) {
    struct Case {
        const char* relation;
        std::vector<std::string> tables;
    } cases[] = {
        {"", {}},
        {"memb.kod = link.memb_kod", {"link"}},
        {"memb.kod=Link.memb_kod AND link.grp = grp.kod AND memb.x >= dop.y",
         {"link", "grp", "dop"}},
        {"memb.name = 'a = b.c' AND memb.sum = 1.5", {}},
        {"memb.kod == link.kod", {"link"}},
    };
    for (const Case& c : cases) EXPECT_EQ(joinedTables(c.relation), c.tables) << c.relation;
}

TEST(EasyTreePlan, RowsLinkToTheirParentAndChildren) {
    LoadPlan plan;
    EXPECT_TRUE(plan.add({.alias = "grp", .id = "kod", .text = "name", .pid = "parent_kod"}));
    EXPECT_TRUE(plan.add(
        {.alias = "memb", .id = "kod", .text = "name", .pid = "grp_kod", .palias = "GRP"}));
    EXPECT_TRUE(plan.add({.alias = "sklad", .id = "kod", .text = "name"}));
    // "Memb " equals "memb" once case and blanks are ignored, so it is refused although its other
    // fields differ.
    EXPECT_FALSE(plan.add({.alias = "Memb ", .id = "id", .text = "x"}));
    ASSERT_EQ(plan.size(), 3);
    EXPECT_EQ(plan.row(2).table.pid, "grp_kod");  // the first stays as it was
    // Parents and children are worked out here, after all tables are in the plan.
    plan.link();
    // Row 1 is among its own children because groups nest; row 2 joins through its palias.
    EXPECT_EQ(plan.row(1).children, (std::vector<int>{1, 2}));
    EXPECT_EQ(plan.row(2).parentRow, 1);
    EXPECT_TRUE(plan.row(2).children.empty());
    EXPECT_TRUE(plan.selfReferring(1));
    EXPECT_FALSE(plan.selfReferring(2));
    EXPECT_FALSE(plan.selfReferring(3));
    EXPECT_EQ(plan.column(1, 9), Value(",1,2"));
    EXPECT_EQ(plan.column(2, 2), Value("GRP"));
    EXPECT_EQ(plan.column(2, 10), Value(1));
    // A row past the end of the plan gives an empty value instead of failing.
    EXPECT_EQ(plan.column(4, 1), Value());
}

}  // namespace
}  // namespace plat::framework
