// The table-bound tree over a real table: loading, moves with their
// refusals, ticks, node updates, keys, the shortcut menu and the print.

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QTest>

#include "framework/trees/tree_print.h"
#include "tree_host.h"

namespace plat::fwtest {
namespace {

using values::Value;

// The root counts as a node, so an empty table gives a count of 1. Its key is 0, the same value
// that rows at the top carry as their parent.
TEST_F(TreeTest, AnEmptyTableLeavesTheRootAloneAndSelected) {
    tree_host& form = openTree({});
    framework::cttree& tree = form.tree();
    EXPECT_EQ(tree.listcount(), 1);
    EXPECT_EQ(tree.selected(), 0);
    EXPECT_EQ(tree.nodetext(0), "Группы");
    EXPECT_EQ(tree.nodedata(0), Value(int64_t{0}));
}

// Row 5 comes before its parent 3, row 7 names a parent that does not exist, and 8 and 9 name each
// other. Both members of the circle go to the top, while 10, which only hangs on it, stays under
// 9. Six rows and the root make 7 nodes.
TEST_F(TreeTest, RowsHangUnderTheirParentsWhateverTheOrderAndBadLinksUnderTheRoot) {
    tree_host& form = openTree({{5, 3, "Пятая"},
                                {3, 0, "Третья"},
                                {7, 99, "Без родителя"},
                                {8, 9, "Круг 8"},
                                {9, 8, "Круг 9"},
                                {10, 9, "Ветка круга"}});
    framework::cttree& tree = form.tree();
    EXPECT_EQ(tree.listcount(), 7);
    EXPECT_EQ(path(tree, 5), "/Третья/Пятая");
    EXPECT_EQ(path(tree, 7), "/Без родителя");
    EXPECT_EQ(path(tree, 8), "/Круг 8");
    EXPECT_EQ(path(tree, 9), "/Круг 9");
    EXPECT_EQ(path(tree, 10), "/Круг 9/Ветка круга");
    EXPECT_EQ(parentOf(7), 99);  // nothing is written by a load
}

// Row 3 fails the filter and gets no node, so finddata() gives -1 for it. Its child 5 then has no
// parent in the tree and hangs at the top, with its key as the second text.
TEST_F(TreeTest, AFilterLeavesRowsOutAndTheirChildrenAtTheTopWithTheirSecondText) {
    framework::TreeSettings settings = groupTree();
    settings.filter_exp = "kod <> 3";
    settings.node_add_txt = "kod";
    tree_host& form = openTree({{3, 0, "Третья"}, {5, 3, "Пятая"}}, settings);
    framework::cttree& tree = form.tree();
    EXPECT_EQ(tree.finddata(Value(3)), -1);
    EXPECT_EQ(path(tree, 5), "/Пятая");
    EXPECT_EQ(tree.nodesubtext(tree.finddata(Value(5))), "5");
}

TEST_F(TreeTest, MovesAreLimitedByLevelAndWriteOnlyTheMovedRow) {
    // root -> A -> B -> C, a leaf L at the top, D with a child E.
    tree_host& form =
        openTree({{1, 0, "A"}, {2, 1, "B"}, {3, 2, "C"}, {4, 0, "L"}, {5, 0, "D"}, {6, 5, "E"}});
    framework::cttree& tree = form.tree();
    // Type 0 puts the picked node inside the target, type 1 beside it, under the target's own
    // parent.
    struct Case {
        int64_t picked, target;
        int type;
        const char* alert;  // nullptr: moved
        int64_t parent;     // of the picked row afterwards
    } cases[] = {
        {4, 3, 0, "Уровень вложенности узлов (4)\n не должен быть более 3 !!!", 0},
        {5, 2, 0, "Уровень вложенности узлов (4)\n не должен быть более 3 !!!", 0},
        {4, 0, 1, "Нельзя переместить этот узел рядом с корневым !!!", 0},
        {5, 6, 1, "Нельзя переместить этот узел в выбранную позицию !!!", 0},  // into itself
        {4, 3, 1, nullptr, 2},                                                 // beside C: B's key
        {5, 1, 0, nullptr, 1},  // D with E under A: level 3
    };
    // The cases share one tree and run in order. C stands at level 3, so L inside it would be at
    // level 4. D inside B would itself be at level 3, but its child E at 4, so the depth of the
    // whole branch counts. D beside E would become its own child. The refusals change nothing, and
    // the last two moves are then made on the tree as it was loaded.
    for (const Case& c : cases) {
        ui().alerts.clear();
        const bool moved = move(tree, c.picked, c.target, c.type);
        EXPECT_EQ(moved, c.alert == nullptr) << c.picked << " -> " << c.target;
        if (c.alert) {
            ASSERT_EQ(ui().alerts.size(), 1u);
            EXPECT_EQ(ui().alerts[0], c.alert);
        }
        EXPECT_EQ(parentOf(c.picked), c.parent) << c.picked;
    }
    // E follows D on the screen, yet its row keeps 5 as parent: only the head of a moved branch
    // has its link rewritten.
    EXPECT_EQ(path(tree, 6), "/A/D/E");
    EXPECT_EQ(parentOf(6), 5);  // the branch moved with its head
    EXPECT_EQ(path(tree, 4), "/A/B/L");
}

// L inside C would be at level 4, so the move is refused, but the pick and its yellow background
// stay for another target. A move that goes through clears the key and turns the background white
// again.
TEST_F(TreeTest, APickSurvivesALevelRefusalAndGoesAfterATriedMove) {
    tree_host& form = openTree({{1, 0, "A"}, {2, 1, "B"}, {3, 2, "C"}, {4, 0, "L"}});
    framework::cttree& tree = form.tree();
    move(tree, 4, 3, 0);
    EXPECT_EQ(tree.cmovedkey, std::optional<int64_t>(4));
    EXPECT_EQ(tree.nodebackcolor(tree.finddata(Value(4))), QColor(255, 255, 0));
    tree.setselected(tree.finddata(Value(1)));
    EXPECT_TRUE(tree.move_node(tree.finddata(Value(4)), tree.selected(), 0));
    EXPECT_FALSE(tree.cmovedkey);
    EXPECT_EQ(tree.nodebackcolor(tree.finddata(Value(4))), QColor(255, 255, 255));
    // The root is never picked.
    tree.setselected(0);
    tree.pick();
    EXPECT_FALSE(tree.cmovedkey);
    // Deleting the root does nothing: the four rows and the root are still there.
    tree.delete_node(0);
    EXPECT_EQ(tree.listcount(), 5);
}

TEST_F(TreeTest, AMoveNeedsTheRightToChangeGroups) {
    framework::TreeSettings settings = groupTree();
    settings.move_right = core::Right(687);
    tree_host& form = openTree({{1, 0, "A"}, {2, 0, "B"}}, settings);
    // A right listed in this string is denied, so 687 stops the move before anything is written.
    // The same move succeeds once the number is gone, without reloading the tree.
    app().cright = ",0,687,";
    EXPECT_FALSE(move(form.tree(), 2, 1, 0));
    EXPECT_EQ(ui().alerts, std::vector<std::string>{"У вас нет прав на изменение данных !!!"});
    EXPECT_EQ(parentOf(2), 0);
    EXPECT_EQ(form.tree().cmovedkey, std::optional<int64_t>(2));  // kept for a later try
    app().cright = ",0,";
    EXPECT_TRUE(move(form.tree(), 2, 1, 0));
    EXPECT_EQ(parentOf(2), 1);
}

TEST_F(TreeTest, AMoveIsRefusedWhenAnotherWorkstationsMoveWouldCloseACycle) {
    tree_host& form = openTree({{1, 0, "A"}, {2, 0, "B"}, {3, 0, "C"}});
    framework::cttree& tree = form.tree();
    // Elsewhere, and unseen by this tree: A under B, then B under C.
    tables::Table& partn = open("partn");
    // The table now says A under B and B under C, while the tree still shows all three at the top.
    // C into A would close the circle C, A, B, C, so the check has to follow the parents in the
    // table and not the loaded nodes.
    ASSERT_TRUE(partn.seek(Value(1), "kod"));
    partn.replace("parent_kod", Value(2));
    ASSERT_TRUE(partn.seek(Value(2), "kod"));
    partn.replace("parent_kod", Value(3));
    // Here: C into A, which the tree allows as it was loaded.
    EXPECT_FALSE(move(tree, 3, 1, 0));
    EXPECT_EQ(ui().alerts,
              std::vector<std::string>{"Нельзя переместить этот узел в выбранную позицию !!!"});
    EXPECT_EQ(parentOf(3), 0);
    EXPECT_EQ(path(tree, 3), "/C");
}

// Moves are made under one shared lock, so that two workstations cannot rearrange the groups at
// the same time. While record 5 is held elsewhere the move returns false and the row stays
// unchanged; once it is released, the same move succeeds.
TEST_F(TreeTest, AMoveWaitsForTheNamedLockOfTheTable) {
    tree_host& form = openTree({{1, 0, "A"}, {2, 0, "B"}});
    // Another workstation holds the key lock of the groups (lock 5).
    tables::Table& lock = open("lock");
    ASSERT_TRUE(lock.lockRecord(5));
    EXPECT_FALSE(move(form.tree(), 2, 1, 0));  // the test's wait gives up at once
    EXPECT_EQ(parentOf(2), 0);
    lock.unlockRecord(5);
    EXPECT_TRUE(move(form.tree(), 2, 1, 0));
    EXPECT_EQ(parentOf(2), 1);
}

// Here the moved row itself is locked, not the shared key lock. The node and its child D must stay
// in place when the write fails, or the tree would show a move the table never had.
TEST_F(TreeTest, AMoveOfARowHeldElsewhereLeavesItsNodeWhereItWas) {
    tree_host& form = openTree({{1, 0, "A"}, {2, 0, "B"}, {3, 0, "C"}, {4, 2, "D"}});
    framework::cttree& tree = form.tree();
    // Another workstation edits B.
    tables::Table& partn = open("partn");
    ASSERT_TRUE(partn.seek(Value(2), "kod"));
    ASSERT_TRUE(partn.lockRecord());
    ui().alerts.clear();
    core::runCommand("move", [&] { move(tree, 2, 3, 0); });
    EXPECT_FALSE(ui().alerts.empty()) << "the user is told the row is held";
    EXPECT_EQ(parentOf(2), 0);
    EXPECT_EQ(path(tree, 2), "/B");
    EXPECT_EQ(path(tree, 4), "/B/D");
    const int root = 0;
    // The children of the root are A, B, C, so B is the one after the first. A node taken out and
    // put back at the end would give A, C, B and fail here.
    EXPECT_EQ(tree.nextsibling(tree.firstchild(root)), tree.finddata(Value(2)))
        << "B keeps its place among its siblings";
    partn.unlockAll();
    EXPECT_TRUE(move(tree, 2, 3, 0));
    EXPECT_EQ(parentOf(2), 3);
    EXPECT_EQ(path(tree, 4), "/C/B/D");
}

TEST_F(TreeTest, ATickWritesOnlyItsRowAndAReloadOpensTheTickedBranches) {
    framework::TreeSettings settings = groupTree();
    settings.node_check_field = "mark";
    tree_host& form =
        openTree({{1, 0, "A"}, {2, 1, "B"}, {3, 2, "C", true}, {4, 0, "D"}}, settings, true);
    framework::cttree& tree = form.tree();
    EXPECT_TRUE(tree.cellcheck(tree.finddata(Value(3))));
    EXPECT_FALSE(tree.nodeexpanded(tree.finddata(Value(1))));
    // The reload opens the branches that lead to a ticked node: C is ticked, so A and B open,
    // while D has nothing ticked below it and stays closed.
    tree.load_data(true);
    EXPECT_TRUE(tree.nodeexpanded(tree.finddata(Value(1))));
    EXPECT_TRUE(tree.nodeexpanded(tree.finddata(Value(2))));
    EXPECT_FALSE(tree.nodeexpanded(tree.finddata(Value(4))));

    // A click on D's box, as the user makes it.
    QTreeWidgetItem* d = tree.item(tree.finddata(Value(4)));
    // Setting the state on the item raises the tree widget's change signal, as a click does, and
    // that leads to the write.
    d->setCheckState(0, Qt::Checked);
    tables::Table& grp = form.session().table("grp");
    int ticked = 0;
    for (grp.goTop(); !grp.eof(); grp.skip()) ticked += grp.value("mark").logical();
    // C was ticked from the start and D has just been added, which makes two; a tick that also
    // wrote to a parent or child would change the sum.
    EXPECT_EQ(ticked, 2);
    ASSERT_TRUE(grp.seek(Value(4), "kod"));
    EXPECT_TRUE(grp.value("mark").logical());
}

TEST_F(TreeTest, ATickOnARowHeldElsewhereIsUndoneAndTold) {
    framework::TreeSettings settings = groupTree();
    settings.node_check_field = "mark";
    tree_host& form = openTree({{1, 0, "A"}, {2, 1, "B"}}, settings, true);
    framework::cttree& tree = form.tree();
    // A session of its own opens the same file, so its record lock stands against the tree's
    // session like that of another workstation.
    tables::DataSession other;
    core::setenvir(other);
    tables::Table& held = other.open(installation().work() + "/grpmark.dbf");
    ASSERT_TRUE(held.seek(Value(2), "kod"));
    ASSERT_TRUE(held.lockRecord());
    ui().alerts.clear();
    QTreeWidgetItem* b = tree.item(tree.finddata(Value(2)));
    b->setCheckState(0, Qt::Checked);
    // The box must go back to unticked when the row cannot be written, so that the tree shows what
    // the table holds. After the lock is released the same tick stays.
    EXPECT_FALSE(tree.cellcheck(tree.finddata(Value(2))));
    EXPECT_FALSE(ui().alerts.empty()) << "the user is told the row is held";
    held.unlockAll();
    // The row is sought again after the unlock, so the check reads it afresh and confirms that the
    // refused tick left nothing behind.
    ASSERT_TRUE(held.seek(Value(2), "kod"));
    EXPECT_FALSE(held.value("mark").logical());
    b->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(tree.cellcheck(tree.finddata(Value(2))));
}

TEST_F(TreeTest, NodeUpdateRenamesAKnownRowAndPlacesANewOneBesideTheSelectedNode) {
    tree_host& form = openTree({{1, 0, "A"}, {2, 1, "B"}});
    framework::cttree& tree = form.tree();
    tables::Table& partn = open("partn");
    ASSERT_TRUE(partn.seek(Value(2), "kod"));
    partn.replace("name", Value("B2"));
    add("partn", {{"kod", 3}, {"name", "Новая"}});

    tree.setselected(tree.finddata(Value(2)));
    // Key 2 already has a node, so only its text is read again and its place is kept.
    tree.node_update(2);
    EXPECT_EQ(path(tree, 2), "/A/B2");
    tree.setselected(tree.finddata(Value(2)));
    // Key 3 has no node yet. It is placed beside the selected B, so it gets B's parent, 1, which
    // is written to its row, and it becomes the selected node.
    tree.node_update(3);
    EXPECT_EQ(path(tree, 3), "/A/Новая");
    EXPECT_EQ(parentOf(3), 1);  // B's parent
    EXPECT_EQ(tree.selected(), tree.finddata(Value(3)));

    add("partn", {{"kod", 4}, {"name", "Верхняя"}, {"parent_kod", 1}});
    // With the root selected a new node goes to the top. The row was stored with parent 1, but the
    // place in the tree wins and its parent becomes 0.
    tree.setselected(0);
    tree.node_update(4);
    EXPECT_EQ(path(tree, 4), "/Верхняя");
    EXPECT_EQ(parentOf(4), 0);

    tree.node_update(77);
    EXPECT_EQ(ui().alerts, std::vector<std::string>{"Не найдена запись"});
}

TEST_F(TreeTest, SelectingANodeReportsItAndExpandingOpensItsChain) {
    tree_host& form = openTree({{1, 0, "A"}, {2, 1, "B"}, {3, 2, "C"}});
    probe_tree& tree = form.tree();
    tree.select_node(3);
    EXPECT_EQ(tree.clicks, std::vector<int64_t>{3});
    tree.select_node(42);  // no such node: nothing
    EXPECT_EQ(tree.clicks.size(), 1u);
    // The second argument set to true closes instead of opening. Without it, the nodes above key 3
    // open up to the root; _expand(true) then closes them again.
    tree.expand_node(3, true);
    EXPECT_FALSE(tree.nodeexpanded(0));
    tree.expand_node(3);
    EXPECT_TRUE(tree.nodeexpanded(tree.finddata(Value(2))));
    EXPECT_TRUE(tree.nodeexpanded(0));
    tree._expand(true);
    EXPECT_FALSE(tree.nodeexpanded(tree.finddata(Value(1))));
}

TEST_F(TreeTest, InsAndShiftEnterAskTheHookWhileTheTreeHasTheFocus) {
    tree_host& form = openTree({{1, 0, "A"}});
    probe_tree& tree = form.tree();
    press(tree, Qt::Key_Insert);
    press(tree, Qt::Key_Insert, Qt::ControlModifier);
    press(tree, Qt::Key_Return, Qt::ShiftModifier);
    // The hook gets a mode number for each key: 1 for Insert, 2 for Ctrl+Insert, 3 for
    // Shift+Enter.
    EXPECT_EQ(tree.modes, (std::vector<int>{1, 2, 3}));
}

TEST_F(TreeTest, TypingSearchesOnlyWithATagForTheKindOfKey) {
    framework::TreeSettings settings = groupTree();
    settings.find_enabled = true;
    // Only the tag for letters is set, so a digit or a space starts no search and no node is
    // reported.
    settings.find_char_index = "name";
    tree_host& form = openTree({{1, 0, "Альфа"}, {2, 1, "Бета"}}, settings);
    probe_tree& tree = form.tree();
    press(tree, Qt::Key_1);  // no tag for digits: nothing opens
    press(tree, Qt::Key_Space);
    EXPECT_TRUE(tree.clicks.empty());
    // The search dialog is modal and holds the key event below until it closes. The timer is
    // therefore set first, fires inside the dialog's own event loop and accepts it.
    QTimer::singleShot(0, [] {
        if (auto* find = qobject_cast<QDialog*>(QApplication::activeModalWidget())) find->accept();
    });
    // The letter travels in the text of the event, not in its key code. Accepting the dialog with
    // it finds "Бета", selects that node and reports it once.
    QTest::sendKeyEvent(QTest::Click, &tree, Qt::Key_unknown, QString(u'Б'), Qt::NoModifier);
    EXPECT_EQ(tree.clicks, std::vector<int64_t>{2});
    EXPECT_EQ(tree.selected(), tree.finddata(Value(2)));
}

TEST_F(TreeTest, WithoutMovesOrEditsARightClickGoesToTheForm) {
    framework::TreeSettings settings = groupTree();
    // With all three switched off the tree has nothing of its own to offer, so it must leave the
    // click to the form around it.
    settings.node_moved = settings.update_new = settings.update_edit = false;
    tree_host& form = openTree({{1, 0, "A"}}, settings);
    std::vector<std::string> shown;
    QTimer::singleShot(0, [&shown] {  // whatever menu opens, it is read and closed
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions()) shown.push_back(a->text().toStdString());
        menu->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(5, 5));
    QApplication::sendEvent(form.tree().viewport(), &click);
    fwtest::settle();
    // The form may show a menu of its own, so the test looks only for the first entry of the
    // tree's menu.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Выбрать элемент"), 0);
    EXPECT_TRUE(click.isAccepted());  // the form took it
}

TEST_F(TreeTest, TheShortcutMenuGreysWhatCannotBeDone) {
    tree_host& form = openTree({{1, 0, "A"}});
    framework::cttree& tree = form.tree();
    using Entries = std::vector<std::pair<std::string, bool>>;
    // Selects a node, opens the menu on it and returns its entries with their enabled state. The
    // menu blocks sendEvent() until it closes, so the timer that reads and closes it is set
    // beforehand.
    auto menuOn = [&tree](int node) {
        tree.setselected(node);
        Entries shown;
        QTimer::singleShot(0, [&shown] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* a : menu->actions())
                if (!a->isSeparator()) shown.emplace_back(a->text().toStdString(), a->isEnabled());
            menu->close();
        });
        QContextMenuEvent click(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(tree.viewport(), &click);
        return shown;
    };
    // On the root with nothing picked every entry is greyed: the root cannot be picked, and there
    // is nothing to place.
    EXPECT_EQ(menuOn(0), (Entries{{"Выбрать элемент", false},
                                  {"Поместить рядом", false},
                                  {"Вложить внутрь", false},
                                  {"Добавить", false},
                                  {"Копировать", false},
                                  {"Изменить", false}}));
    tree.setselected(tree.finddata(Value(1)));
    tree.pick();
    // A is both the picked and the selected node, yet the two placing entries are on. The menu
    // does not judge the target; the move itself does.
    EXPECT_EQ(menuOn(tree.finddata(Value(1))), (Entries{{"Выбрать элемент", true},
                                                        {"Поместить рядом", true},
                                                        {"Вложить внутрь", true},
                                                        {"Добавить", true},
                                                        {"Копировать", true},
                                                        {"Изменить", true}}));
}

TEST_F(TreeTest, ThePrintShowsEveryNodeCollapsedOrNot) {
    framework::TreeSettings settings = groupTree();
    settings.printsubtitle = "Группы партнеров";
    tree_host& form = openTree({{1, 0, "A"}, {2, 1, "B"}, {3, 2, "C"}, {4, 0, "D"}}, settings);
    // The tree is collapsed first to show that the print goes through the nodes and not through
    // what is visible.
    form.tree()._expand(true);
    std::vector<std::string> texts;
    // The presenter receives the finished document in place of a preview, and the test collects
    // its texts page by page.
    framework::setTreePrintPresenter([&texts](const printing::Document& doc) {
        for (const printing::Page& page : doc.pages)
            for (const printing::TextRun& run : page.texts) texts.push_back(run.text);
    });
    form.tree().PrintTree();
    // The lambda refers to the local texts, so it has to be removed before the test ends.
    framework::setTreePrintPresenter({});
    // The subtitle comes first and the page line last, with the nodes in tree order between them;
    // the root's own text is not printed.
    EXPECT_EQ(texts, (std::vector<std::string>{"Группы партнеров", "A", "B", "C", "D",
                                               "Страница 1 из 1"}));
}

}  // namespace
}  // namespace plat::fwtest
