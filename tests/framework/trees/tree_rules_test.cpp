// The shape of a tree table and the printed tree, without a window.

#include <gtest/gtest.h>

#include "framework/trees/tree_print.h"
#include "framework/trees/tree_rows.h"

namespace plat::framework {
namespace {

// Builds rows from {key, parent key} pairs; the order of the pairs is the order of the rows, which
// matters because parentsOf answers with row positions.
std::vector<TreeRow> rowsOf(std::initializer_list<std::pair<int64_t, int64_t>> links) {
    std::vector<TreeRow> rows;
    for (auto [key, parent] : links) rows.push_back({.key = key, .parent = parent});
    return rows;
}

// parentsOf gives for each row the position of its parent's row, or -1 for the root. In {5, 3},
// {3, 0} the first row's parent key 3 belongs to the row at position 1, and the second row is at
// the top, so the result is {1, -1}.
TEST(TreeRows, EveryRowHangsUnderItsParentOrElseUnderTheRoot) {
    // The numbers in rows are keys, those in parents are positions. In the long cycle 1, 2 and 3
    // lead back to themselves and all go to the root, while 5 finds its parent 4 at position 3.
    struct Case {
        const char* what;
        std::vector<TreeRow> rows;
        std::vector<int> parents;
    } cases[] = {
        {"top level", rowsOf({{1, 0}, {2, -1}}), {-1, -1}},
        {"child before its parent", rowsOf({{5, 3}, {3, 0}}), {1, -1}},
        {"a chain", rowsOf({{1, 0}, {2, 1}, {3, 2}}), {-1, 0, 1}},
        {"missing parent", rowsOf({{1, 0}, {2, 99}}), {-1, -1}},
        {"own parent", rowsOf({{7, 7}}), {-1}},
        // 1 and 2 point at each other; 3 hangs from the cycle and keeps its link.
        {"a cycle and its branch", rowsOf({{1, 2}, {2, 1}, {3, 2}}), {-1, -1, 1}},
        {"a long cycle beside a sound chain",
         rowsOf({{1, 3}, {2, 1}, {3, 2}, {4, 0}, {5, 4}}),
         {-1, -1, -1, -1, 3}},
        {"a repeated key: the first row is the parent",
         rowsOf({{1, 0}, {1, 0}, {2, 1}}),
         {-1, -1, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(parentsOf(c.rows), c.parents) << c.what;
}

// Each move is tried on the same unchanged links, so the cases do not depend on their order.
TEST(TreeRows, AMoveIsTestedAgainstTheLinksAsTheyStand) {
    // 1 -> 2 -> 3 (chain of three), 4 at the top with a child 5.
    const ParentLinks links{{1, 0}, {2, 1}, {3, 2}, {4, 0}, {5, 4}};
    // A parent of 0 stands for the top level. Key 9 is in no link, and it is a fault both as the
    // moved node and as the target.
    struct Case {
        int64_t moved, parent;
        MoveFault fault;
    } cases[] = {
        {4, 3, MoveFault::TooDeep},                            // 3 + a branch of two = 5
        {4, 1, MoveFault::None},                               // 1 + 2 = 3
        {5, 3, MoveFault::TooDeep},                            // a leaf under level 3 lands at 4
        {5, 2, MoveFault::None},    {1, 3, MoveFault::Cycle},  // into its own branch
        {2, 2, MoveFault::Cycle},   {3, 0, MoveFault::None},
        {9, 1, MoveFault::Missing}, {3, 9, MoveFault::Missing},
    };
    // The last argument is the number of levels allowed. Moving 5 under 2 puts a leaf on level 3
    // and passes; under 3 it would be level 4.
    for (const Case& c : cases)
        EXPECT_EQ(moveFault(links, c.moved, c.parent, 3), c.fault)
            << c.moved << " under " << c.parent;
}

// 1 and 2 name each other as parents, so a climb from either never meets the top and has to stop
// by itself. The limit of 9 is high enough to keep depth out of the result.
TEST(TreeRows, LinksLeftInACycleByOthersEndTheClimb) {
    const ParentLinks links{{1, 2}, {2, 1}, {3, 0}};
    EXPECT_EQ(moveFault(links, 3, 1, 9), MoveFault::None);
    // Moving 1 under 3 replaces its link to 2, which opens the cycle: 2 then hangs from 1, and 1
    // from 3.
    EXPECT_EQ(moveFault(links, 1, 3, 9), MoveFault::None);
}

/// Every character 2 mm wide, lines 5 mm high.
class FixedMeasure final : public printing::TextMeasure {
public:
    // Fixed measures take the place of real fonts, so the layout comes out the same on every
    // machine.
    double lineHeight(const printing::FontStyle&) const override { return 5; }
    double width(std::string_view text, const printing::FontStyle&) const override {
        return 2.0 * static_cast<double>(text.size());
    }
};

TEST(TreePrint, NodesAreIndentedByDepthAndJoinedToTheirParents) {
    const TreePrint print{.title = "",
                          .subtitle = "Группы",
                          .lines = {{.text = "A", .depth = 0},
                                    {.text = "B", .depth = 1},
                                    {.text = "C", .depth = 2},
                                    {.text = "D", .depth = 1},
                                    {.text = "E", .depth = 0}}};
    const printing::Document doc = layoutTree(print, FixedMeasure());
    ASSERT_EQ(doc.pages.size(), 1u);
    // Keyed by the run's text, which works because no two nodes of this tree share a caption. The
    // heading and the footer land in the same map and are looked up below.
    std::map<std::string, double> left;
    for (const printing::TextRun& run : doc.pages[0].texts) left[run.text] = run.rect.x;
    // Nodes of one depth share a left edge whatever stands between them; the checks after this one
    // need only the order of the edges, not the size of the indent.
    EXPECT_EQ(left["A"], left["E"]);
    EXPECT_EQ(left["B"], left["D"]);
    EXPECT_GT(left["B"], left["A"]);
    EXPECT_GT(left["C"], left["B"]);
    EXPECT_TRUE(left.contains("Группы"));
    EXPECT_TRUE(left.contains("Страница 1 из 1"));
    // Three children, each with its tick, and the guide of A past B to D.
    int ticks = 0;
    // A rule with equal y values is horizontal, hence a tick; the upright guides are passed over.
    // The comparison adds 1 or 0. B, C and D have parents, while A and E at depth 0 get no tick.
    for (const printing::Rule& rule : doc.pages[0].rules) ticks += rule.y1 == rule.y2;
    EXPECT_EQ(ticks, 3);
}

TEST(TreePrint, ALongTreeRunsOverNumberedPagesAndMarksTicks) {
    TreePrint print{.subtitle = "Права", .checks = true};
    // Depths run 0, 1, 2 and start again, so page breaks fall between nodes of different depth.
    // Node 7 is the one that is checked.
    for (int i = 0; i < 120; ++i)
        print.lines.push_back(
            {.text = "Узел " + std::to_string(i), .depth = i % 3, .checked = i == 7});
    const printing::Document doc = layoutTree(print, FixedMeasure());
    // 120 nodes at 5 mm a line are 600 mm of text before any heading.
    ASSERT_GE(doc.pages.size(), 3u);
    int nodes = 0;
    bool ticked = false;
    for (size_t p = 0; p < doc.pages.size(); ++p) {
        const std::string footer =
            "Страница " + std::to_string(p + 1) + " из " + std::to_string(doc.pages.size());
        // Set back for each page, so a footer found on one page cannot stand in for another.
        bool numbered = false;
        for (const printing::TextRun& run : doc.pages[p].texts) {
            numbered = numbered || run.text == footer;
            // Searched for inside the text, not compared with it, because a checked node has its
            // mark in front of the caption.
            nodes += run.text.find("Узел ") != std::string::npos;
            ticked = ticked || run.text == "■ Узел 7";
            // The layout has to break before the lower edge; a run that crosses it would be cut
            // off in print.
            EXPECT_LE(run.rect.bottom(), doc.pageHeight) << run.text;
        }
        EXPECT_TRUE(numbered) << footer;
    }
    EXPECT_EQ(nodes, 120);  // each node once, none lost at a page break
    EXPECT_TRUE(ticked);
}

}  // namespace
}  // namespace plat::framework
