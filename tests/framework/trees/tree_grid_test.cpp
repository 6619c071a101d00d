// The tree list forms: the layout with F8, the command registry, and the
// tree kept in step with the list's edits and deletions.

#include "framework/trees/tree_grid.h"
#include "framework/commands/dogr.h"
#include "framework/controls/field_boxes.h"
#include "framework/editing/dataedit.h"
#include "framework/grids/qfgrid.h"
#include "framework/layout/splitter.h"
#include "tree_host.h"

namespace plat::fwtest {
namespace {

using values::Value;

/// A group list over `partn`: the tree beside the groups in name order.
class group_list final : public framework::tree_edit {
public:
    explicit group_list(bool groupCommands)
        : tree_edit({.name = "group_list",
                     .caption = "Группы",
                     .table = "partn",
                     .order = "name",
                     .columns = {{.source = "name", .caption = "Наименование", .width = 300}},
                     .editor = "group_card",
                     .deleteRight = core::Right(686)}),
          groupCommands_(groupCommands) {}

protected:
    // The base opening runs first, and its failure ends the opening here. The list's table is then
    // opened again under "grp", the alias that groupTree() names. The tree thus reads a cursor of
    // its own beside the list's.
    bool opendata() override {
        if (!tree_edit::opendata()) return false;
        session().open("partn", {.alias = "grp", .again = true});
        return true;
    }
    // Starts from the settings the other tree tests share, so both kinds of test run on the same
    // fields. One flag switches the tree's new and edit commands together.
    framework::TreeSettings treeSettings() const override {
        framework::TreeSettings s = groupTree();
        s.update_new = s.update_edit = groupCommands_;
        // The tree is not filled while it is being built; the F8 test checks that its nodes are
        // there once the form is open.
        s.noloaddata = true;
        return s;
    }
    void new_(int mode) override { openTreeEditor("group_card", mode); }

private:
    bool groupCommands_;
};

/// The group's card: its name.
class group_card final : public framework::dataedit {
public:
    group_card() : dataedit({.name = "group_card", .table = "partn", .caption = "группу"}) {
        arrange(framework::Column{framework::Row{"Имя", name_}});
    }

private:
    framework::TextBox name_{*this, "name"};
};

class TreeGridTest : public TreeTest {
protected:
    // Registers both forms and opens the list. The flag is captured by value, because the factory
    // runs later than this call's argument lives. The registry test calls this twice with
    // different flags, so a later registration under the same name has to take effect.
    group_list& list(bool groupCommands = false) {
        forms().add("group_list",
                    [groupCommands] { return std::make_unique<group_list>(groupCommands); });
        forms().add("group_card", [] { return std::make_unique<group_card>(); });
        auto* form = openForm<group_list>("group_list");
        EXPECT_NE(form, nullptr);
        return *form;
    }
    // Gives the pad texts in the registry's own order. Separators come out as "-", so a comparison
    // checks the grouping along with the commands.
    static std::vector<std::string> pads(framework::datagrid& form) {
        std::vector<std::string> all;
        for (const framework::KeyData* r : std::as_const(*form.Dogroup().KeyInfo()).ordered())
            all.push_back(r->ipadname);
        return all;
    }
    // Makes the row with this key the list's current one, which is what update_id and delete_ work
    // from in the tests below. It returns void because ASSERT_TRUE can only be used in a function
    // without a result.
    static void standOn(framework::datagrid& form, int64_t kod) {
        ASSERT_TRUE(form.show_id(Value(kod)));
    }
};

TEST_F(TreeGridTest, F8TwiceGivesBackTheDesignedLayout) {
    for (const GroupRow& r : std::vector<GroupRow>{{1, 0, "A"}, {2, 1, "B"}}) addGroup(r);
    group_list& form = list();
    framework::qfgrid& grid = form.datalist();
    // Two groups and the root node make three.
    EXPECT_EQ(form.datatree().listcount(), 3);  // loaded after the form's start
    const QRect designed = grid.geometry();
    // The tree's left edge serves as the margin expected on both sides of the grid once the tree
    // is hidden.
    const int margin = form.datatree().x();
    EXPECT_GT(designed.x(), form.datatree().geometry().right());
    form.show_tree();
    // isVisibleTo asks about the tree's own state relative to the form, so the answer does not
    // hang on the form being on screen.
    EXPECT_FALSE(form.datatree().isVisibleTo(&form));
    EXPECT_EQ(grid.x(), margin);
    // QRect::right() is x + width - 1, hence the extra 1. A grid at x 10 and 580 wide in a form of
    // 600 has right() 589, and 600 - 589 - 1 gives the margin of 10.
    EXPECT_EQ(form.width() - grid.geometry().right() - 1, margin);
    form.show_tree();
    EXPECT_EQ(grid.geometry(), designed);
    // A second round shows that the toggles do not add up to a drift of the layout.
    form.show_tree();
    form.show_tree();
    EXPECT_EQ(grid.geometry(), designed);
}

TEST_F(TreeGridTest, TheSplitterWidensTheTreeAndNarrowsTheList) {
    addGroup({1, 0, "A"});
    group_list& form = list();
    // Both widths are taken before the drag, since the checks below are relative to them.
    const int tree = form.datatree().width(), grid = form.datalist().width();
    framework::SplitterBar& bar = form.Split1();
    bar.press();
    bar.moveBy(40);
    bar.release();
    // What the tree gains the list loses, so their sum stays the same.
    EXPECT_EQ(form.datatree().width(), tree + 40);
    EXPECT_EQ(form.datalist().width(), grid - 40);
    // Ctrl+Left in the tree moves it back by 25.
    framework::setComment(form.datatree(), "v:l:");
    press(form.datatree(), Qt::Key_Left, Qt::ControlModifier);
    // 40 from the bar less 25 from the key leaves 15 over the starting width.
    EXPECT_EQ(form.datatree().width(), tree + 15);
}

TEST_F(TreeGridTest, TheRegistryHoldsTheGroupCommandsOnlyWhenTheTreeOffersThem) {
    // The texts are compared exactly, double spaces included, and "\\" is one backslash in the
    // pad.
    const std::vector<std::string> common{"Создать  запись",
                                          "Копировать  запись",
                                          "Изменить  запись",
                                          "Удалить  запись",
                                          "-",
                                          "В Excel",
                                          "Закрыть  справочник",
                                          "-",
                                          "Отбор записей по условию",
                                          "-",
                                          "Следующий  поиск",
                                          "-",
                                          "Сохранить колонки",
                                          "Колонки по умолчанию",
                                          "-",
                                          "Скрыть \\ показать дерево",
                                          "Печать дерева групп"};
    EXPECT_EQ(pads(list(false)), common);
    // The first form has to go before a list with the other flag is opened under the same name.
    installation().closeForms();
    std::vector<std::string> full = common;
    // The group commands follow the common ones behind a separator of their own, so the common
    // part keeps its order.
    for (const char* pad : {"-", "Создать группу", "Копировать группу", "Изменить группу"})
        full.push_back(pad);
    EXPECT_EQ(pads(list(true)), full);
}

TEST_F(TreeGridTest, ANewGroupLandsBesideTheCurrentOneAndTheListStandsOnIt) {
    for (const GroupRow& r : std::vector<GroupRow>{{1, 0, "A"}, {2, 1, "B"}}) addGroup(r);
    group_list& form = list();
    // The new group takes its place from the current row: B hangs under A, so C has to land under
    // A as well.
    standOn(form, 2);
    // The row is written without a parent key; giving it one is left to update_id.
    add("partn", {{"kod", 3}, {"name", "C"}});  // as the card saves it
    form.update_id(Value(3));
    EXPECT_EQ(path(form.datatree(), 3), "/A/C");
    // Read through another session, so this checks what the table holds and not just the node's
    // place in the tree.
    EXPECT_EQ(parentOf(3), 1);
    EXPECT_EQ(form.mainTable().value("kod"), Value(3));
}

TEST_F(TreeGridTest, ARefusedDeletionLeavesTheTreeAndTheListAsTheyWere) {
    for (const GroupRow& r : std::vector<GroupRow>{{1, 0, "A"}, {2, 1, "B"}}) addGroup(r);
    group_list& form = list();
    // A is the parent of B, which is the reason for the refusal.
    standOn(form, 1);
    // The question is answered with yes, so the refusal comes from the tree's rule and not from
    // the user.
    ui().answers = {true};
    EXPECT_FALSE(form.delete_());
    EXPECT_EQ(ui().alerts.back(), "Группа является родителем для другой группы !!!");
    EXPECT_EQ(form.datatree().listcount(), 3);
    EXPECT_EQ(form.mainTable().value("kod"), Value(1));

    // B has no children, so the same steps now go through. The answer is set again for the new
    // question.
    standOn(form, 2);
    ui().answers = {true};
    EXPECT_TRUE(form.delete_());
    // finddata gives -1 for a key without a node; the row of A is the one left in the table.
    EXPECT_EQ(form.datatree().finddata(Value(2)), -1);
    EXPECT_EQ(rows("partn"), 1);
}

TEST_F(TreeGridTest, ATableWithoutAKeyFieldIsDeletedFromTheListButNoNodeGoes) {
    for (const GroupRow& r : std::vector<GroupRow>{{1, 0, "A"}, {2, 0, "B"}}) addGroup(r);
    // The dictionary is changed before the form opens, so that the list and the tree start with
    // this setting.
    dictionary("partn", {{"id_field", Value("")}});
    group_list& form = list();
    // The row is looked up by its name here, not with standOn, which goes by the key.
    ASSERT_TRUE(form.mainTable().seek(Value("B"), "name"));
    ui().answers = {true};
    EXPECT_TRUE(form.delete_());
    // The root, A and B are still there although the row of B is gone from the list's table.
    EXPECT_EQ(form.datatree().listcount(), 3);
}

}  // namespace
}  // namespace plat::fwtest
