// The number counters list: its order by firm, the number and prefix typed
// into the list and taken by the numbering, and a deleted counter that the
// numbering starts again.

#include <gtest/gtest.h>

#include "admin/settings/cell_editing.h"
#include "admin/settings/number_form.h"
#include "core/services/numbering.h"
#include "framework/grids/qfgrid.h"
#include "framework/lists/list_data.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "platform/tables/table.h"

namespace plat::admin {
namespace {

using fwtest::press;
using fwtest::settle;
using fwtest::type;
using values::Value;

// Runs the counters list over five seeded counters of three firms and checks both what the list
// shows and what the numbering then hands out. The constructor fills the tables before a test
// opens the form, so the list starts with all the rows. Keys go through the form's grid and cell
// editor into nom_doc, and next() and get_prefix() read the effect from the same session. A kodf
// of 0 marks a counter common to all firms.
class NumberForm : public fwtest::ListData {
protected:
    NumberForm() {
        forms().add("number", [] { return std::make_unique<number>(); });
        open("subst_n");
        add("postav", {{"kod", 1}, {"name", "Яблоко"}, {"firma", true}});
        add("postav", {{"kod", 2}, {"name", "альфа"}, {"firma", true}});
        add("postav", {{"kod", 3}, {"name", "Beta"}, {"firma", true}});
        // The counters are added out of display order, so the order the list shows can't come from
        // the order of the records.
        for (auto [kind, firm, last] :
             {std::tuple{30, 1, 7}, {31, 0, 2}, {30, 2, 5}, {30, 0, 9}, {31, 3, 4}})
            add("nom_doc", {{"npp", kind}, {"kodf", firm}, {"nom", last}});
    }
    number& list() {
        auto* form = openForm<number>("number");
        EXPECT_NE(form, nullptr);
        return *form;
    }
    /// Each row as "firm/kind/number", top to bottom.
    static std::vector<std::string> shown(number& form) {
        framework::qfgrid& grid = form.datalist();
        framework::GridRows& rows = grid.rows();
        std::vector<std::string> seen;
        for (int row = 0; row < rows.windowRows(); ++row)
            seen.push_back(rows.cell(row, grid.columnIndex("firm")).toDisplay() + "/" +
                           rows.cell(row, grid.columnIndex("kind")).toDisplay() + "/" +
                           rows.cell(row, grid.columnIndex("nom")).toDisplay());
        // Blanks go out of the whole text, padding and the spaces inside names alike, which is why
        // the expected kind reads as one word.
        for (std::string& s : seen) std::erase(s, ' ');
        return seen;
    }
    int64_t next(int kind, int firm) {
        // Asking for a number moves the counter on, so a test calls this once it has finished with
        // the list.
        return core::get_nom(session(), {.kind = kind, .firm = firm, .perFirm = true}, {}).value();
    }
};

TEST_F(NumberForm, CommonCountersComeFirstThenTheFirmsByName) {
    number& form = list();
    EXPECT_EQ(shown(form), (std::vector<std::string>{
                               "/Платежноепоручение/9", "/Доверенность/2", "Beta/Доверенность/4",
                               "альфа/Платежноепоручение/5", "Яблоко/Платежноепоручение/7"}));
    EXPECT_EQ(form.windowTitle().toStdString(), "Номера документов");
}

TEST_F(NumberForm, ANumberTypedInTheListIsWhereTheNextDocumentGoesOn) {
    number& form = list();
    // The list stands on the first counter, in its number.
    type(form, "datalist", "1");
    ASSERT_NE(form.cells().editor(), nullptr);
    // The first digit opened the box and stays in it, so these two complete 100.
    type(form, "cell_editor", "00");
    press(form, "cell_editor", Qt::Key_Return);
    settle();
    EXPECT_EQ(form.cells().editor(), nullptr);
    // The table holds the last number given out: 100 typed makes 101 the next.
    EXPECT_EQ(next(30, 0), 101);

    // The prefix, one column on; Esc in the box drops what was typed.
    press(form, "datalist", Qt::Key_Right);
    type(form, "datalist", "П");
    type(form, "cell_editor", "-1");
    press(form, "cell_editor", Qt::Key_Escape);
    settle();
    EXPECT_TRUE(form.timer_command().empty()) << "Esc in the box does not close the list";
    EXPECT_EQ(core::get_prefix(session(), 30, 0, {}), "");
    type(form, "datalist", "П");
    type(form, "cell_editor", "-1");
    press(form, "cell_editor", Qt::Key_Down);
    settle();
    EXPECT_EQ(core::get_prefix(session(), 30, 0, {}), "П-1");
    // The top row is kind 30 without a firm; the row below it is the common counter of kind 31.
    EXPECT_EQ(form.mainTable().value("npp"), Value(31)) << "Down writes and moves on";
}

TEST_F(NumberForm, TheFirmAndTheKindAreNotTyped) {
    number& form = list();
    press(form, "datalist", Qt::Key_Left);
    press(form, "datalist", Qt::Key_Left);
    type(form, "datalist", "7");
    EXPECT_EQ(form.cells().editor(), nullptr);
    // The 7 has neither opened a box nor changed the top row.
    EXPECT_EQ(shown(form).front(), "/Платежноепоручение/9");
}

TEST_F(NumberForm, ADeletedCounterStartsAgainAtTheNextRequest) {
    number& form = list();
    press(form, "datalist", Qt::Key_Down);
    press(form, "datalist", Qt::Key_Down);  // Beta's powers of attorney
    // The answer has to be queued before the timer command runs, because the question is asked
    // there.
    ui().answers.push_back(true);
    press(form, "datalist", Qt::Key_Delete, Qt::ControlModifier);
    form.runTimerCommand();
    settle();
    ASSERT_EQ(ui().alerts, std::vector<std::string>{"Удалить документ из списка ?"});
    EXPECT_EQ(rows("nom_doc"), 4);
    // The deleted counter stood at 4, so a surviving row would give 5 here.
    EXPECT_EQ(next(31, 3), 1);
}

}  // namespace
}  // namespace plat::admin
