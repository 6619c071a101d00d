// The partner groups: the list with its tree, the editor with its member
// grid, and the rights that guard them.

#include <QLineEdit>
#include <QTest>

#include "documents/partner_groups/group_form.h"
#include "documents/partner_groups/group_list.h"
#include "documents/partners/partner_card.h"
#include "documents/partners/partner_list.h"
#include "framework/commands/dogr.h"
#include "framework/grids/qfgrid.h"
#include "framework/lists/grid_export.h"
#include "framework/lists/list_data.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "platform/tables/table.h"

namespace plat::documents {
namespace {

using values::Value;

/// Records what an export was asked for: the title and the keys shown.
class RecordingExport final : public framework::GridExport {
public:
    // The recorder is the installed export from here until its destructor puts nullptr back. A
    // test must therefore create it before the print key is pressed and keep it in scope until the
    // export has run.
    RecordingExport() { framework::setGridExport(this); }
    ~RecordingExport() override { framework::setGridExport(nullptr); }
    void print_grid(framework::myform&, framework::_grid& grid, const std::string& title) override {
        // The parameter hides the member of the same name, so the member is reached through this.
        this->title = title;
        // The count is taken while the print command runs, so a later change of the grid's filter
        // does not alter it.
        rows = grid.rows().windowRows();
    }
    std::string title;
    // Stays -1 until an export runs, which tells "never printed" from "printed an empty grid",
    // where it would be 0.
    int rows = -1;
};

// Opens the real group and partner forms over five partners and four groups. The keys 1 to 4 of
// the groups matter: the tests expect the next new group to get 5.
class GroupTest : public fwtest::ListData {
protected:
    GroupTest() {
        forms().add("pgroup1", [] { return std::make_unique<pgroup1>(); });
        forms().add("pgr_new", [] { return std::make_unique<pgr_new>(); });
        forms().add("postavn", [] { return std::make_unique<postavn>(); });
        forms().add("post_new", [] { return std::make_unique<post_new>(); });
        for (int kod = 1; kod <= 5; ++kod)
            add("postav", {{"kod", kod}, {"name", "Партнер " + std::to_string(kod)}});
        // Поставщики > Московские > Центр; Покупатели.
        add("partn", {{"kod", 1}, {"name", "Поставщики"}, {"id_p", "1\r\n2\r\n"}});
        // The member list is text with one partner key per line, each ended by CR LF. Group 2
        // holds 1, 3 and 5, which is where the tests get their count of three marked partners.
        add("partn",
            {{"kod", 2}, {"name", "Московские"}, {"parent_kod", 1}, {"id_p", "1\r\n3\r\n5\r\n"}});
        add("partn", {{"kod", 3}, {"name", "Центр"}, {"parent_kod", 2}});
        add("partn", {{"kod", 4}, {"name", "Покупатели"}, {"id_p", "4\r\n"}});
    }
    pgroup1& list() {
        auto* form = openForm<pgroup1>("pgroup1");
        EXPECT_NE(form, nullptr);
        return *form;
    }
    // Looks through the open forms for the group editor. A nullptr means none is open, which the
    // tests read as saved and closed, or as refused before it opened.
    pgr_new* editor() {
        for (core::OpenableForm* form : forms().openForms())
            if (auto* found = dynamic_cast<pgr_new*>(form)) return found;
        return nullptr;
    }
    /// A menu key of the list: pressed, then run by the form's timer.
    void menuKey(framework::myform& form, const char* widget, Qt::Key key,
                 Qt::KeyboardModifiers mods = {}) {
        fwtest::press(form, widget, key, mods);
        form.runTimerCommand();
        fwtest::settle();
    }
    static int64_t current(framework::datagrid& form) {
        return form.mainTable().value("kod").number().toInt64();
    }
    std::string members(int64_t kod) {
        tables::Table& t = open("partn");
        if (!t.seek(Value(kod), "kod")) return "<none>";
        return t.value("id_p").text();
    }
    // Gives 0 for a top-level group and -1 when there is no group of that key.
    int64_t parentOf(int64_t kod) {
        tables::Table& t = open("partn");
        if (!t.seek(Value(kod), "kod")) return -1;
        return t.value("parent_kod").number().toInt64();
    }
    // Climbs from the group's node to the root and puts each caption in front of what it has. For
    // key 3 that gives "/Центр", then "/Московские/Центр", then "/Поставщики/Московские/Центр".
    // The loop ends at node 0, so the root's caption is left out, and a key not in the tree gives
    // -1 and an empty path.
    static std::string path(framework::cttree& tree, int64_t kod) {
        std::string p;
        for (int i = tree.finddata(Value(kod)); i > 0; i = tree.nodeparent(i))
            p = "/" + tree.nodetext(i) + p;
        return p;
    }
};

// Ties the tree to the list: nesting comes from parent_kod, and selecting a node moves the list's
// current record. The right set for moving nodes is 687, the same one that guards changing a
// group.
TEST_F(GroupTest, TheListShowsTheNestedGroupsAndAClickedGroupMovesTheList) {
    pgroup1& form = list();
    EXPECT_EQ(form.windowTitle().toStdString(), "Группы партнеров");
    framework::cttree& tree = form.datatree();
    EXPECT_EQ(tree.nodetext(0), "Группы партнеров");
    EXPECT_EQ(path(tree, 3), "/Поставщики/Московские/Центр");
    EXPECT_EQ(path(tree, 4), "/Покупатели");
    tree.select_node(2);
    EXPECT_EQ(current(form), 2);
    EXPECT_EQ(tree.settings().move_right, core::Right(687));
    EXPECT_FALSE(tree.settings().update_new);
}

// Insert is pressed on group 3, whose parent is 2. The new group must get parent 2 and not 3, so
// it stands beside the current group and not under it.
TEST_F(GroupTest, ANewGroupMadeOnASubgroupBecomesItsSibling) {
    pgroup1& form = list();
    ASSERT_TRUE(form.show_id(Value(3)));  // Центр, under Московские
    menuKey(form, "datalist", Qt::Key_Insert);
    pgr_new* card = editor();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->windowTitle().toStdString(), "Добавить группу партнеров");
    std::vector<std::pair<std::string, std::string>> commands;
    for (const framework::KeyData* r : std::as_const(*card->Dogroup().KeyInfo()).ordered())
        if (!r->isSeparator()) commands.emplace_back(r->ipadname + " " + r->ikeyinfo, r->imessage);
    using Command = std::pair<std::string, std::string>;  // caption and key, status text
    // Comparing whole vectors checks the order as well, so a moved, missing or extra command fails
    // just as a changed caption does.
    EXPECT_EQ(commands, (std::vector<Command>{{"Сохранить Ctrl+Enter", "Выбор"},
                                              {"Закрыть Esc", "Закрыть форму"},
                                              {"Выбранные F5", "Показать выбранных партнеров"},
                                              {"Все F4", "Показать всех партнеров"},
                                              {"Печать F6", "Вывести список в Excel"},
                                              {"Партнеры F8", "В список партнеров"}}));
    fwtest::type(*card, "name", QString::fromUtf8("Север"));
    fwtest::press(*card, "name", Qt::Key_Return, Qt::ControlModifier);
    fwtest::settle();
    EXPECT_EQ(editor(), nullptr);
    // The list stands on the new record after the save. Its key is 5, the next after the four
    // groups of the fixture.
    EXPECT_EQ(current(form), 5);
    EXPECT_EQ(path(form.datatree(), 5), "/Поставщики/Московские/Север");
    EXPECT_EQ(parentOf(5), 2);
    EXPECT_EQ(members(5), "");  // no one marked: an empty list
}

// Follows the marks from the stored list to the grid and back: 1, 3 and 5 come up marked, partner
// 2 is added, and four keys are saved.
TEST_F(GroupTest, TheEditorMarksTheMembersAndSavesTheMarkedKeys) {
    pgroup1& form = list();
    ASSERT_TRUE(form.show_id(Value(2)));
    menuKey(form, "datalist", Qt::Key_Return);
    pgr_new* card = editor();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->windowTitle().toStdString(), "Изменить группу партнеров ,Выбрано : 3");
    framework::qfgrid& grid = card->post_lst();
    // The mark goes to the grid's current record, so the table is put on partner 2 and the grid
    // refreshed before p_mark is called.
    ASSERT_TRUE(grid.table().seek(Value(2), "kod"));
    grid.refresh();
    grid.p_mark();  // Партнер 2 joins
    // The mark is set by a direct call and not by a key, so the test has the caption recounted
    // itself before it reads it.
    card->show_caption();
    EXPECT_EQ(card->windowTitle().toStdString(), "Изменить группу партнеров ,Выбрано : 4");
    fwtest::press(*card, "name", Qt::Key_Return, Qt::ControlModifier);
    fwtest::settle();
    // Key 2 comes between 1 and 3 and not at the end, though it was marked last.
    EXPECT_EQ(members(2), "1\r\n2\r\n3\r\n5\r\n");
}

// Group 2 has three members among five partners. The export must see 3 rows, the grid must still
// show 3 after printing, and F4 alone brings back all 5.
TEST_F(GroupTest, PrintExportsTheMarkedPartnersAndTheGridStaysRestrictedUntilAll) {
    RecordingExport exported;
    pgroup1& form = list();
    ASSERT_TRUE(form.show_id(Value(2)));
    menuKey(form, "datalist", Qt::Key_Return);
    pgr_new* card = editor();
    ASSERT_NE(card, nullptr);
    menuKey(*card, "post_lst", Qt::Key_F6);
    EXPECT_EQ(exported.title, "Группа партнеров : Московские");
    EXPECT_EQ(exported.rows, 3);
    EXPECT_EQ(card->post_lst().rows().windowRows(), 3);
    menuKey(*card, "post_lst", Qt::Key_F4);
    EXPECT_EQ(card->post_lst().rows().windowRows(), 5);
}

// Group 2 is refused because group 3 names it as parent. Group 4 has no subgroup and goes,
// although its member list names partner 4, and the five partner records stay.
TEST_F(GroupTest, AGroupWithASubgroupIsNotDeletedAndALeafLeavesItsPartners) {
    pgroup1& form = list();
    ASSERT_TRUE(form.show_id(Value(2)));
    // Answers the delete question with yes, so that what stops the deletion is the subgroup and
    // not the user.
    ui().answers = {true};
    menuKey(form, "datalist", Qt::Key_Delete);
    EXPECT_EQ(ui().alerts.back(), "Группа является родителем для другой группы !!!");
    EXPECT_EQ(rows("partn"), 4);
    ASSERT_TRUE(form.show_id(Value(4)));
    ui().answers = {true};
    menuKey(form, "datalist", Qt::Key_Delete);
    EXPECT_EQ(rows("partn"), 3);
    EXPECT_EQ(form.datatree().finddata(Value(4)), -1);
    EXPECT_EQ(rows("postav"), 5);
}

// Each case denies one right, does the action it guards and expects that action's own message. The
// right 687 stands twice because it guards both the editor and moving a node in the tree.
TEST_F(GroupTest, RightsGuardTheListTheEditorDeletionAndMoves) {
    struct Case {
        const char* denied;
        std::function<void()> act;
        const char* message;
    } cases[] = {
        {",0,684,", [this] { EXPECT_EQ(forms().ShowForm("pgroup1"), nullptr); },
         "У вас нет прав для этой операции !!!"},
        {",0,685,", [this] { menuKey(list(), "datalist", Qt::Key_Insert); },
         "У вас нет прав на добавление данных !!!"},
        {",0,687,", [this] { menuKey(list(), "datalist", Qt::Key_Return); },
         "У вас нет прав на изменение данных !!!"},
        {",0,686,",
         [this] {
             pgroup1& form = list();
             // Group 3 has no subgroup, so the refusal can come only from the missing right and
             // not from the check for children.
             ASSERT_TRUE(form.show_id(Value(3)));
             ui().answers = {true};
             menuKey(form, "datalist", Qt::Key_Delete);
         },
         "У вас нет прав на удаление документа ..."},
        {",0,687,",
         [this] {
             framework::cttree& tree = list().datatree();
             // Picks up group 4 and chooses group 1 as its target, then tries the move. It must
             // return false and leave the stored parent at 0, so neither the tree nor the table
             // changes.
             tree.setselected(tree.finddata(Value(4)));
             tree.pick();
             tree.setselected(tree.finddata(Value(1)));
             EXPECT_FALSE(tree.move_node(tree.finddata(Value(4)), tree.selected(), 0));
             EXPECT_EQ(parentOf(4), 0);
         },
         "У вас нет прав на изменение данных !!!"},
    };
    for (const Case& c : cases) {
        app().cright = c.denied;
        // Alerts are cleared for each case, otherwise back() could return the message of the case
        // before and hide a missing one.
        ui().alerts.clear();
        c.act();
        EXPECT_EQ(editor(), nullptr) << c.denied;
        ASSERT_FALSE(ui().alerts.empty()) << c.denied;
        EXPECT_EQ(ui().alerts.back(), c.message) << c.denied;
        // Closing the forms makes the next case open the list anew, under its own denied right.
        installation().closeForms();
    }
}

}  // namespace
}  // namespace plat::documents
