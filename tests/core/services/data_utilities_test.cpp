/*
 * Checks helpers that work on a data session: walking a table of parents and children, opening the
 * tables a form needs, and passing buffered edits on. GetAllChildren collects keys into a cursor
 * named nodes, which stays in the session between calls, so later results in a test build on
 * earlier ones. The tree is built in the fixture; the other tests use an installation or a table
 * in a temporary folder.
 */
#include "core/services/data_utilities.h"

#include <array>

#include "installation.h"
#include "platform/tables/table.h"

namespace plat::core::testing {
namespace {

using values::Value;

class TreeTest : public ::testing::Test {
protected:
    TreeTest() {
        tables::CreateOptions o;
        o.fields = {{.name = "KOD", .type = tables::dbf::FieldType::Numeric, .width = 10},
                    {.name = "PARENT", .type = tables::dbf::FieldType::Numeric, .width = 10}};
        o.tags = {{.name = "KOD", .key = "kod"}};
        tree_ = &s_.createCursor("tree", o);
        // 1 -> 2 -> 5 -> 9; 1 -> 3; 250000 under 3; 7 <-> 8 a cycle.
        for (auto [kod, parent] : std::vector<std::pair<int, int>>{
                 {1, 0}, {2, 1}, {3, 1}, {5, 2}, {9, 5}, {250000, 3}, {7, 8}, {8, 7}})
            tree_->append(std::array{tables::Assignment{"kod", Value(kod)},
                                     tables::Assignment{"parent", Value(parent)}});
    }
    // Reads nodes in the order of its id, so the expected lists do not depend on the order in
    // which the tree was walked. GetAllChildren must have run before.
    std::vector<long long> listed() {
        std::vector<long long> out;
        tables::Table& list = s_.table("nodes");
        list.setOrder("id");
        for (list.goTop(); !list.eof(); list.skip())
            out.push_back(list.value("id").number().toInt64());
        return out;
    }
    tables::DataSession s_;
    tables::Table* tree_ = nullptr;
    const TreeColumns columns_{.key = "kod", .parent = "parent"};
};

TEST_F(TreeTest, SubtreeCountsAndListsEveryKeyOnce) {
    EXPECT_EQ(GetAllChildren(s_, 9, "tree", "nodes", columns_), 1);
    EXPECT_EQ(listed(), (std::vector<long long>{9}));
    // The start node counts too: 1, 2, 3, 5, 9 and 250000 make 6. Key 9 is in the list already
    // from the first call and must not be added twice.
    EXPECT_EQ(GetAllChildren(s_, 1, "tree", "nodes", columns_), 6);
    EXPECT_EQ(GetAllChildren(s_, 2, "tree", "nodes", columns_), 3) << "listed nodes still count";
    EXPECT_EQ(listed(), (std::vector<long long>{1, 2, 3, 5, 9, 250000}));
}

TEST_F(TreeTest, CycleEnds) {
    // From 7 the walk reaches 8, whose child is 7 again; each counts once, which gives 2.
    EXPECT_EQ(GetAllChildren(s_, 7, "tree", "nodes", columns_), 2);
    EXPECT_EQ(listed(), (std::vector<long long>{7, 8}));
}

TEST_F(TreeTest, PathShowsTheThreeNearestLevels) {
    EXPECT_EQ(tree_path(*tree_, 1, columns_), "1,,");
    EXPECT_EQ(tree_path(*tree_, 2, columns_), "1,2,");
    EXPECT_EQ(tree_path(*tree_, 5, columns_), "1,2,5");
    // The full path is 1, 2, 5, 9, and the farthest level falls off. Shorter paths keep their two
    // commas, with the free places empty at the end.
    EXPECT_EQ(tree_path(*tree_, 9, columns_), "2,5,9");
    // A key that is not in the table still gives a path, made of itself alone.
    EXPECT_EQ(tree_path(*tree_, 404, columns_), "404,,");
}

TEST_F(InstallationTest, SystemTablesOfAFormOpenOnceInTheirOrders) {
    auto s = dataSession();
    s->open("log");
    open_sysdata(*s);
    open_sysdata(*s);
    std::vector<std::string> open;
    for (tables::Table* t : s->tables()) open.push_back(t->alias() + ":" + t->order());
    // log, opened beforehand, keeps its place and has no order. The second call adds nothing and
    // opens nothing twice.
    EXPECT_EQ(open, (std::vector<std::string>{"log:", "lock:", "konst:ID", "event:ID"}));
}

TEST(FlushTest, BufferedRowEditReachesOtherSessions) {
    tables::DataSession s;
    tables::CreateOptions o;
    o.fields = {{.name = "A", .type = tables::dbf::FieldType::Numeric, .width = 5}};
    std::string folder = (std::filesystem::temp_directory_path() / "plat-flush-XXXXXX").string();
    // mkdtemp writes the real name over the XXXXXX, so folder must be a writable string and is
    // used only afterwards.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    // The table is opened shared, because a second session opens the same file while this one
    // still has it.
    o.open.exclusive = false;
    tables::Table& t = s.create(folder + "/t.dbf", o);
    t.append(std::array{tables::Assignment{"a", Value(1)}});
    t.setBuffering(tables::Buffering::Row);
    // With row buffering the 2 waits in the session's buffer while the file still holds 1;
    // Data_Flush has to bring it out before other reads.
    t.replace("a", Value(2));
    Data_Flush(s);
    tables::DataSession other;
    tables::Table& seen = other.open(folder + "/t.dbf");
    seen.goTop();
    EXPECT_EQ(seen.value("a"), Value(2));
    other.closeAll();
    s.closeAll();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace plat::core::testing
