// The multi-table tree over real tables: the load plan, children loaded on
// first expansion, the move rules, moves by the shortcut menu and by drag
// and drop, ticks, loading everything, and rows the program changed.

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <cstdlib>
#include <memory>

#include "easytree_host.h"

namespace plat::fwtest {
namespace {

using framework::MoveRefusal;
using framework::TreeUpdate;
using values::Value;

// Group 1 holds group 3, which holds group 4. Group 2 is no folder yet has a member, so the tests
// can tell "has children" from "may take nodes in".
const std::vector<Group> kGroups = {
    {1, 0, "Оптовики"}, {2, 0, "Розница", false}, {3, 1, "Москва"}, {4, 3, "Центр"}};
const std::vector<Member> kMembers = {{10, 1, "Альфа"}, {11, 3, "Бета"}, {12, 2, "Гамма"}};

// The node must already be loaded, since node() gives null for a key the tree does not hold;
// expand its parent first.
void expand(framework::easytree& tree, const std::string& key) {
    tree.node(key)->setExpanded(true);  // as a click on its arrow
}

void select(framework::easytree& tree, const std::string& key) {
    tree.setCurrentItem(tree.node(key));
}

/// A right click on the selected node, its menu answered with `entry`.
std::vector<std::pair<std::string, bool>> menuOn(framework::easytree& tree,
                                                 const std::string& entry) {
    std::vector<std::pair<std::string, bool>> offered;
    // Armed before the event is sent: the menu opens inside sendEvent, and the timer answers it
    // there. `offered` is therefore filled when sendEvent returns, and the pointer to this local
    // is not used later.
    EasyTreeTest::answerMenu(entry, &offered);
    const QPoint at = tree.visualItemRect(tree.currentItem()).center();
    QContextMenuEvent click(QContextMenuEvent::Keyboard, at, tree.viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree.viewport(), &click);
    return offered;
}

TEST_F(EasyTreeTest, TheTopRowsLoadAtOnceAndChildrenOnTheFirstExpansion) {
    easytree_host& form = openTree(kGroups, kMembers);
    group_tree& tree = form.tree();
    ASSERT_NE(tree.root(), nullptr);
    EXPECT_EQ(tree.keyOf(tree.root()), "0_");
    EXPECT_EQ(tree.currentItem(), tree.root());
    EXPECT_TRUE(tree.font().family().contains("cyr", Qt::CaseInsensitive));
    EXPECT_EQ(childrenOf(tree, "0_"), (std::vector<std::string>{"Оптовики", "Розница", "Склад"}));
    // Rows with children wait behind one placeholder; a store has none.
    EXPECT_EQ(childrenOf(tree, "1:001"), std::vector<std::string>{"*"});
    // The key of a placeholder is "*" followed by the key of the node it waits under.
    EXPECT_NE(tree.node("*1:001"), nullptr);
    EXPECT_EQ(childrenOf(tree, "2:001"), std::vector<std::string>{"*"});
    EXPECT_TRUE(childrenOf(tree, "20:003").empty());
    EXPECT_TRUE(tree.node_folder("0_"));
    EXPECT_TRUE(tree.node_folder("1:001"));
    // Group 2 has children waiting but its isfold is false: being a folder comes from the plan's
    // folder expression, not from having children.
    EXPECT_FALSE(tree.node_folder("2:001"));
    EXPECT_TRUE(tree.node_folder("20:003"));
    EXPECT_EQ(tree.image(tree.node("1:001")), 3);
    EXPECT_EQ(tree.expandedImage(tree.node("1:001")), 2);
    EXPECT_FALSE(tree.isCheckable(tree.root()));
    EXPECT_FALSE(tree.isCheckable(tree.node("20:003")));  // the stores have no check field

    expand(tree, "1:001");
    // The members first: the child rows of the plan load last row first.
    EXPECT_EQ(childrenOf(tree, "1:001"), (std::vector<std::string>{"Альфа", "Москва"}));
    EXPECT_EQ(tree.image(tree.node("10:002")), 1);
    EXPECT_EQ(childrenOf(tree, "3:001"), std::vector<std::string>{"*"});

    // A second expansion loads nothing, even when the table has grown.
    tables::Table& memb = form.session().table("memb");
    memb.append(std::vector<tables::Assignment>{{"kod", 13}, {"grp_kod", 1}, {"name", "Новый"}});
    // Collapsed first, because setExpanded(true) on a node that is already open changes nothing
    // and would test nothing.
    tree.node("1:001")->setExpanded(false);
    expand(tree, "1:001");
    EXPECT_EQ(childrenOf(tree, "1:001"), (std::vector<std::string>{"Альфа", "Москва"}));
}

TEST_F(EasyTreeTest, MovesFollowThePlansRules) {
    easytree_host& form = openTree(kGroups, kMembers);
    group_tree& tree = form.tree();
    // Loads 10:002 and 3:001, which the cases below name.
    expand(tree, "1:001");
    // `inside` true puts the source into the target; false puts it beside the target, under the
    // target's parent.
    struct Case {
        const char *source, *target;
        bool inside;
        MoveRefusal code;
    } cases[] = {
        {"1:001", "1:001", true, MoveRefusal::SameNode},
        {"0_", "1:001", true, MoveRefusal::MovesRoot},
        {"1:001", "0_", false, MoveRefusal::BesideRoot},
        {"10:002", "2:001", true, MoveRefusal::IntoNoFolder},       // a group that is no folder
        {"1:001", "10:002", true, MoveRefusal::IntoNoFolder},       // a member
        {"10:002", "0_", true, MoveRefusal::ChildUnderRoot},        // members need a group
        {"10:002", "1:001", false, MoveRefusal::ChildUnderRoot},    // beside it: under the root
        {"10:002", "20:003", true, MoveRefusal::WrongParentTable},  // a store
        {"10:002", "3:001", true, MoveRefusal::None},
        {"3:001", "2:001", false, MoveRefusal::None},
        {"3:001", "0_", true, MoveRefusal::None},
    };
    // No node is moved between the cases, so each one is judged against the same tree.
    for (const Case& c : cases)
        EXPECT_EQ(tree._check_displacement(c.source, c.target, c.inside), c.code)
            << c.source << " -> " << c.target;
}

TEST_F(EasyTreeTest, TheShortcutMenuPicksAndMovesAndTheTableFollowsAtOnce) {
    easytree_host& form = openTree(kGroups, kMembers);
    group_tree& tree = form.tree();
    expand(tree, "0_");
    expand(tree, "1:001");
    select(tree, "10:002");
    using Entries = std::vector<std::pair<std::string, bool>>;
    // Nothing has been picked yet, so both entries that place a node are disabled.
    EXPECT_EQ(menuOn(tree, "Выбрать элемент"), (Entries{{"Выбрать элемент", true},
                                                        {"Поместить рядом", false},
                                                        {"Вложить внутрь", false}}));
    // The picked key is kept until the move is done, and the yellow background marks its node
    // meanwhile.
    EXPECT_EQ(tree.cmovedkey, "10:002");
    EXPECT_EQ(tree.backColour(tree.node("10:002")), QColor(255, 255, 0));

    // Into a folder group whose children were not loaded: they load first.
    select(tree, "3:001");
    EXPECT_EQ(menuOn(tree, "Вложить внутрь").back(),
              (std::pair<std::string, bool>{"Вложить внутрь", true}));
    // The node is found under its old key: a key is made of the row's id and its plan row, so a
    // new parent does not change it.
    EXPECT_EQ(tree.node("10:002")->parent(), tree.node("3:001"));
    // The expansion loads member "Бета", then group "Центр"; the moved node is put behind them.
    EXPECT_EQ(childrenOf(tree, "3:001"), (std::vector<std::string>{"Бета", "Центр", "Альфа"}));
    // The member's grp_kod takes the kod of the new group, 3, in place of 1.
    EXPECT_EQ(stored("etmemb", 10, "grp_kod"), Value(3));
    EXPECT_TRUE(tree.cmovedkey.empty());
    EXPECT_EQ(tree.backColour(tree.node("10:002")), QColor(255, 255, 255));
    EXPECT_EQ(tree.currentItem(), tree.node("10:002"));
    EXPECT_TRUE(ui().alerts.empty());

    // Refused: the tree and the table stay as they are.
    select(tree, "10:002");
    menuOn(tree, "Выбрать элемент");
    // Group 2 has isfold false, so it takes nothing in, although it has a member of its own.
    select(tree, "2:001");
    menuOn(tree, "Вложить внутрь");
    EXPECT_EQ(ui().alerts, std::vector<std::string>{"Недопустимая операция с узлом"});
    EXPECT_EQ(ui().titles, std::vector<std::string>{"Перемещение"});
    EXPECT_EQ(tree.node("10:002")->parent(), tree.node("3:001"));
    EXPECT_EQ(stored("etmemb", 10, "grp_kod"), Value(3));
    ui().alerts.clear();
    // Group 3 lies inside group 1, so this move would cut the branch off from the root. It gets a
    // message of its own.
    EXPECT_FALSE(tree.movenode("1:001", "3:001", true));
    EXPECT_EQ(ui().alerts,
              std::vector<std::string>{"Недопустимо перемещать элемент внутрь самого себя!"});

    // Beside a node under the root: the node comes under the root too.
    EXPECT_TRUE(tree.movenode("3:001", "2:001", false));
    // "Москва" lands right behind its target "Розница", before the store, and not at the end.
    EXPECT_EQ(childrenOf(tree, "0_"),
              (std::vector<std::string>{"Оптовики", "Розница", "Москва", "Склад"}));
    EXPECT_EQ(stored("etgrp", 3, "parent_kod"), Value(0));
    // The loaded children travel with their node.
    EXPECT_EQ(childrenOf(tree, "3:001"), (std::vector<std::string>{"Бета", "Центр", "Альфа"}));

    // With PLAT_SHOTS set, the form as it stands, a pick in yellow.
    if (const char* shots = std::getenv("PLAT_SHOTS")) {
        tree.node("11:002")->setCheckState(0, Qt::Checked);
        expand(tree, "2:001");
        select(tree, "4:001");
        tree.pick();
        // The selection moves to another node, so that its colour does not cover the yellow of the
        // picked one.
        select(tree, "12:002");
        form.resize(420, 380);
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        settle();
        const std::string command = std::string("import -window root ") + shots + "/easytree.png";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
}

TEST_F(EasyTreeTest, WithoutARootAMoveBesideATopNodeKeepsItsKeyAndChildren) {
    framework::EasyTreeSettings settings = rooted();
    // An empty root_id gives a tree without a root node, so the rows of the root level become
    // top-level items: two groups and the store make three.
    settings.root_id.clear();
    easytree_host& form = openTree(kGroups, kMembers, settings);
    group_tree& tree = form.tree();
    EXPECT_EQ(tree.root(), nullptr);
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    expand(tree, "1:001");
    // A member beside a top node would have no group above it; with no root in the tree the
    // refusal has its own code.
    EXPECT_EQ(tree._check_displacement("10:002", "2:001", false), MoveRefusal::ChildAtTop);
    EXPECT_TRUE(tree.movenode("3:001", "1:001", false));
    // Index 1 is directly behind the target 1:001, which is at 0.
    EXPECT_EQ(tree.indexOfTopLevelItem(tree.node("3:001")), 1);
    // Group 3 was never expanded, so it takes its placeholder along, and the expansion below still
    // loads its children.
    EXPECT_EQ(childrenOf(tree, "3:001"), std::vector<std::string>{"*"});
    // The top level is written as parent 0, with or without a root node.
    EXPECT_EQ(stored("etgrp", 3, "parent_kod"), Value(0));
    expand(tree, "3:001");
    EXPECT_EQ(childrenOf(tree, "3:001"), (std::vector<std::string>{"Бета", "Центр"}));
}

TEST_F(EasyTreeTest, ADropAsksWhereAndMovesOnlyThisTreesNodes) {
    easytree_host& form = openTree(kGroups, kMembers);
    group_tree& tree = form.tree();
    expand(tree, "0_");
    expand(tree, "1:001");
    // Plays a whole drag of `source` onto `target` and tells whether the drop was accepted. An
    // empty target means a point near the bottom of the view, below the last node; an empty answer
    // means no menu is expected; `foreign` replaces the data the tree would carry.
    auto drop = [&tree](const std::string& source, const std::string& target,
                        const std::string& answer, const QMimeData* foreign = nullptr) {
        select(tree, source);
        // The caller owns what mimeData makes. It is held here until the lambda ends, so it
        // outlives the events that point to it.
        std::unique_ptr<QMimeData> data(tree.dragOfSelected());
        const QMimeData* carried = foreign ? foreign : data.get();
        const QPoint at = target.empty() ? QPoint(5, tree.viewport()->height() - 5)
                                         : tree.visualItemRect(tree.node(target)).center();
        // The drag enters (which makes the tree its target), moves, drops.
        QDragEnterEvent enter(at, Qt::MoveAction, carried, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree.viewport(), &enter);
        QDragMoveEvent over(at, Qt::MoveAction, carried, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree.viewport(), &over);
        QDropEvent dropped(at, Qt::MoveAction, carried, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree.viewport(), &dropped);
        EXPECT_EQ(tree.dropHighlight(), nullptr);
        // The menu opens once the drop is over.
        if (!answer.empty()) EasyTreeTest::answerMenu(answer);
        // Runs the pending events, among them the menu and the timer that answers it.
        settle();
        return dropped.isAccepted();
    };
    // The drop is accepted before the user has answered, so acceptance does not mean a move: after
    // "Отказ" the member keeps group 1.
    EXPECT_TRUE(drop("10:002", "3:001", "Отказ"));
    EXPECT_EQ(stored("etmemb", 10, "grp_kod"), Value(1));
    EXPECT_TRUE(drop("10:002", "3:001", "Вложить внутрь"));
    EXPECT_EQ(tree.node("10:002")->parent(), tree.node("3:001"));
    EXPECT_EQ(stored("etmemb", 10, "grp_kod"), Value(3));
    EXPECT_TRUE(drop("10:002", "10:002", ""));  // onto itself: nothing
    EXPECT_TRUE(ui().alerts.empty());

    // Both of these end in a message and not in a menu: a target inside the dragged branch, and no
    // target at all.
    EXPECT_TRUE(drop("1:001", "3:001", ""));
    EXPECT_TRUE(drop("1:001", "", ""));
    EXPECT_EQ(ui().alerts,
              (std::vector<std::string>{"Недопустимо перемещать элемент внутрь самого себя!",
                                        "Вы не указали узел, куда хотите переместить"}));
    EXPECT_EQ(stored("etgrp", 1, "parent_kod"), Value(0));

    QMimeData other;
    // The text spells a key this tree does hold, yet the drop is refused: a matching text is not
    // enough to pass for a node of the tree.
    other.setText(QStringLiteral("3:001"));
    // No menu opens here, so the armed answer finds no popup and does nothing.
    EXPECT_FALSE(drop("10:002", "1:001", "Вложить внутрь", &other));
    EXPECT_EQ(stored("etmemb", 10, "grp_kod"), Value(3));
}

TEST_F(EasyTreeTest, ATickIsWrittenIntoItsRowAtOnce) {
    easytree_host& form = openTree(kGroups, kMembers);
    group_tree& tree = form.tree();
    // Loads member 12, whose node is ticked below.
    expand(tree, "2:001");
    tree.node("2:001")->setCheckState(0, Qt::Checked);  // as the user clicks the box
    tree.node("12:002")->setCheckState(0, Qt::Checked);
    EXPECT_EQ(stored("etgrp", 2, "mark"), Value(true));
    EXPECT_EQ(stored("etmemb", 12, "mark"), Value(true));
    // The tick goes to its own row; group 1 stays unticked.
    EXPECT_EQ(stored("etgrp", 1, "mark"), Value(false));
    tree.node("2:001")->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(stored("etgrp", 2, "mark"), Value(false));
}

TEST_F(EasyTreeTest, ATickOnARowHeldElsewhereIsUndoneUntilItCanBeWritten) {
    easytree_host& form = openTree(kGroups, kMembers);
    group_tree& tree = form.tree();
    // A second session stands in for another user: its lock on the row of group 2 keeps the form's
    // session from writing there.
    tables::DataSession other;
    core::setenvir(other);
    tables::Table& grp = other.open(installation().work() + "/etgrp.dbf");
    ASSERT_TRUE(grp.seek(Value(2), "kod"));
    ASSERT_TRUE(grp.lockRecord());
    tree.node("2:001")->setCheckState(0, Qt::Checked);
    // The write failed, so the box goes back and the tree shows what the table holds.
    EXPECT_FALSE(tree.checked(tree.node("2:001")));
    EXPECT_EQ(stored("etgrp", 2, "mark"), Value(false));
    EXPECT_FALSE(ui().alerts.empty()) << "the user is told the row is held";
    grp.unlockAll();
    // The box is unticked again by now, so this is a real change and is written once the lock is
    // gone.
    tree.node("2:001")->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(tree.checked(tree.node("2:001")));
    EXPECT_EQ(stored("etgrp", 2, "mark"), Value(true));
}

TEST_F(EasyTreeTest, LoadingEverythingNestsTheRowsAndOpensTheTickedBranches) {
    framework::EasyTreeSettings settings = rooted();
    settings.loadall = true;
    std::vector<Group> groups = kGroups;
    // Index 3 is group 4 in the copied list, two levels below the root level.
    groups[3].mark = true;               // "Центр", under "Москва"
    // Groups 7 and 8 name each other as parent, so no path leads from the root to either; loading
    // that only walked down from the top would miss them.
    groups.push_back({7, 8, "Круг 7"});  // a cycle of parent keys
    groups.push_back({8, 7, "Круг 8"});
    easytree_host& form = openTree(groups, kMembers, settings);
    group_tree& tree = form.tree();
    EXPECT_EQ(tree.node("*1:001"), nullptr);
    // Here groups come before members, in plan order; loading on expansion gives the reverse.
    EXPECT_EQ(childrenOf(tree, "1:001"), (std::vector<std::string>{"Москва", "Альфа"}));
    EXPECT_EQ(childrenOf(tree, "3:001"), (std::vector<std::string>{"Центр", "Бета"}));
    EXPECT_EQ(tree.node("12:002")->parent(), tree.node("2:001"));
    EXPECT_TRUE(tree.checked(tree.node("4:001")));
    // The tick on group 4 opens the groups above it, 3 and 1. Nothing under group 2 is ticked, so
    // it stays closed.
    EXPECT_TRUE(tree.node("3:001")->isExpanded());
    EXPECT_TRUE(tree.node("1:001")->isExpanded());
    EXPECT_FALSE(tree.node("2:001")->isExpanded());
    // Neither row of the cycle is lost.
    ASSERT_NE(tree.node("7:001"), nullptr);
    ASSERT_NE(tree.node("8:001"), nullptr);
    // Opening those branches leaves the root selected.
    EXPECT_EQ(tree.currentItem(), tree.root());
}

TEST_F(EasyTreeTest, RowsTheProgramChangedReachTheLoadedNodes) {
    easytree_host& form = openTree(kGroups, kMembers);
    group_tree& tree = form.tree();
    expand(tree, "1:001");
    // The arguments are alias, id, parent id, caption, folder flag and kind of change. The caption
    // is trimmed, and the new node goes behind the loaded children.
    tree.tree_update("memb", Value(14), Value(1), "Дельта ", false, TreeUpdate::Added);
    EXPECT_EQ(childrenOf(tree, "1:001"), (std::vector<std::string>{"Альфа", "Москва", "Дельта"}));
    tree.tree_update("memb", Value(14), Value(1), "Дельта 2", false, TreeUpdate::Changed);
    EXPECT_EQ(tree.node("14:002")->text(0), QStringLiteral("Дельта 2"));
    // Under a group whose children are not loaded: it shows when that loads.
    tree.tree_update("memb", Value(14), Value(2), "Дельта 2", false, TreeUpdate::Changed);
    EXPECT_EQ(tree.node("14:002"), nullptr);
    // Parent 0 stands for the root level, and the flag makes the new group a folder.
    tree.tree_update("grp", Value(9), Value(0), "Новая", true, TreeUpdate::Added);
    EXPECT_TRUE(tree.node_folder("9:001"));
    EXPECT_EQ(tree.node("9:001")->parent(), tree.root());
    tree.tree_update("grp", Value(9), Value(0), "", false, TreeUpdate::Deleted);
    EXPECT_EQ(tree.node("9:001"), nullptr);
    EXPECT_TRUE(ui().alerts.empty());
}

TEST_F(EasyTreeTest, ARelationJoinsItsTablesAndLimitsTheRows) {
    // Members only of groups that are folders: "Гамма" of "Розница" is left out.
    easytree_host& form =
        openTree(kGroups, kMembers, rooted(), "memb.grp_kod = grp.kod AND grp.isfold");
    group_tree& tree = form.tree();
    expand(tree, "1:001");
    EXPECT_EQ(childrenOf(tree, "1:001"), (std::vector<std::string>{"Альфа", "Москва"}));
    expand(tree, "2:001");
    // The expansion has removed the placeholder and found no member to put in its place.
    EXPECT_TRUE(childrenOf(tree, "2:001").empty());
}

TEST_F(EasyTreeTest, ATableIsTakenIntoThePlanOnce) {
    easytree_host& form = openTree(kGroups, kMembers);
    group_tree& tree = form.tree();
    // " GRP" names the table already in the plan, as blanks and case do not count.
    EXPECT_FALSE(tree.add_data({.alias = " GRP", .id = "kod", .text = "name"}));
    EXPECT_EQ(ui().alerts,
              std::vector<std::string>{"Нельзя повторно включать таблицу в план загрузки!!!"});
    EXPECT_EQ(tree.plan().size(), 3);
    // Takes a node key or a plan row number: 10:002 leads to row 2. Column 2 gives the parent
    // alias as the program wrote it, with its blank.
    EXPECT_EQ(tree.node_info("10:002", 2), Value("GRP "));
    EXPECT_EQ(tree.node_info(1, 9), Value(",1,2"));
    EXPECT_EQ(tree.node_info(2, 10), Value(1));
    EXPECT_EQ(tree.node_info(2, 11), Value("N"));
}

}  // namespace
}  // namespace plat::fwtest
