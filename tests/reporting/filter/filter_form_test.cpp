// The filter form "sort" over a list of payment orders, driven by keys:
// rows with brackets, negation and a period; find and next find; a value
// that is no date; the saved filter marked default applied on opening (and
// not over a list that keeps a filter); the default switch of the saved
// filters and what a saved filter captures.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "framework/controls/date_controls.h"
#include "framework/filters/filter_grid.h"
#include "framework/grids/qfgrid.h"
#include "framework/lists/datagrid.h"
#include "framework/lists/list_data.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "order_list.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "reporting/filter/filter_form.h"
#include "reporting/saved_filters/saved_filters.h"

namespace plat::reporting {
namespace {

using fwtest::press;
using fwtest::settle;
using fwtest::type;
using values::Date;
using values::Value;

using filter_test::orders;

// A day of April 2026, the month of all test orders. The result is dereferenced unchecked, so d
// must lie between 1 and 30.
Date day(int d) {
    return *Date::fromYmd(2026, 4, d);
}

// Fixture with eight orders and the forms registered by name. A test opens the list first, then
// the dialog over it, and works the dialog through its grid; the helpers act on the grid's current
// cell, so the order of their calls matters.
class FilterForm : public fwtest::ListData {
protected:
    FilterForm() {
        tables::Table& saved = open("datasort");
        // Saved filters already in the table are marked deleted, so that a default among them
        // cannot fill the dialog and a test sees just the ones it adds.
        for (saved.goTop(); !saved.eof(); saved.skip()) saved.markDeleted();
        // The names repeat every four orders: 1 and 5 go to the first, 2 and 6 to Лютик, 3 and 7
        // to Ромашка-Юг, 4 and 8 to Василек. With sums of 100 to 800 and dates of 1 to 8 April,
        // the expected ids follow from this.
        const char* names[] = {"ООО \"Ромашка\"", "Лютик", "Ромашка-Юг", "Василек"};
        for (int id = 1; id <= 8; ++id)
            add("plat_por", {{"id", id},
                             {"nomd", id},
                             {"data", day(id)},
                             {"pol", names[(id - 1) % 4]},
                             {"summa", Value(id * 100)}});
        forms().add("orders", [] { return std::make_unique<orders>(); });
        forms().add("sort", [] { return std::make_unique<filter>(); });
        forms().add("datasort", [] { return std::make_unique<datasort>(); });
        forms().add("dsor_new", [] { return std::make_unique<dsor_new>(); });
    }

    orders& list() {
        auto* form = openForm<orders>("orders");
        EXPECT_NE(form, nullptr);
        return *form;
    }
    // Finds the dialog among the open forms, or gives nullptr once it has closed; the tests use
    // this to tell whether a key closed it.
    filter* dialog() {
        for (core::OpenableForm* form : forms().openForms())
            if (auto* found = dynamic_cast<filter*>(form)) return found;
        return nullptr;
    }
    filter& openDialog(orders& form) {
        // The key press stores a command that normally waits for a timer. Running it by hand opens
        // the dialog at once, and settle lets pending events finish before the search for it.
        press(form, "datalist", Qt::Key_F2, Qt::ControlModifier);
        form.runTimerCommand();
        settle();
        filter* d = dialog();
        EXPECT_NE(d, nullptr);
        return *d;
    }
    /// A key on the dialog's grid, and the command it stored.
    void key(filter& d, Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        press(d, "filtbrow", k, mods);
        // The key may already have closed the form, so the address is compared before d is used
        // again.
        if (dialog() == &d) d.runTimerCommand();
        settle();
    }
    /// Chooses entry `index` in the combo of the current cell.
    void choose(filter& d, int index) {
        key(d, Qt::Key_Return);  // opens the cell's editor
        auto* combo = d.findChild<QComboBox*>();
        ASSERT_NE(combo, nullptr);
        // The number of presses is set by the index at the start: from 0 to 2 takes two Down keys,
        // and the second loop then begins at 2 and sends none.
        for (int i = combo->currentIndex(); i < index; ++i) QTest::keyClick(combo, Qt::Key_Down);
        for (int i = combo->currentIndex(); i > index; --i) QTest::keyClick(combo, Qt::Key_Up);
        QTest::keyClick(combo, Qt::Key_Return);
        settle();
    }
    // Moves to another column of the current row. Call it before choose, which edits whatever cell
    // is current.
    void column(filter& d, int c) {
        framework::_filtbrow& grid = d.filtbrow();
        grid.setCurrentIndex(grid.model()->index(grid.currentIndex().row(), c));
    }
    /// The field of the dictionary with that caption.
    int fieldIndex(filter& d, const std::string& caption) {
        // The position found here is used as the entry number in the field combo, so the combo
        // must list the fields in the dictionary's order. An unknown caption is reported as a
        // failure and falls back to entry 0.
        const auto& all = d.filtbrow().fields().all();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].caption == caption) return static_cast<int>(i);
        ADD_FAILURE() << caption;
        return 0;
    }
    /// Adds a row from the keyboard: Ins, the field, the condition, the value.
    void addRow(filter& d, const std::string& field, int condition, const QString& value) {
        // The steps after Ins go by the current row, so the new row must be the current one. It
        // stays current on return, and a test can then set its brackets or connector.
        key(d, Qt::Key_Insert);
        column(d, framework::_filtbrow::Field);
        choose(d, fieldIndex(d, field));
        column(d, framework::_filtbrow::Condition);
        // Conditions are numbered from 1 and combo entries from 0, so condition 3 is entry 2.
        choose(d, condition - 1);
        if (value.isEmpty()) return;
        column(d, framework::_filtbrow::Value);
        key(d, Qt::Key_Return);
        auto* box = d.findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        box->selectAll();
        type(*box, value);
        QTest::keyClick(box, Qt::Key_Return);
        settle();
    }
    // Walks the list's table in its present order and filter, then returns to the record it stood
    // on. Without that return, a check of the current order after this call would read the wrong
    // record.
    std::vector<int> shown(orders& form) {
        std::vector<int> ids;
        tables::Table& t = form.mainTable();
        const uint32_t at = t.recno();
        for (t.goTop(); !t.eof(); t.skip()) ids.push_back(int(t.value("id").number().toInt64()));
        t.go(at);
        return ids;
    }
    void saved(int id, const std::string& name, const std::string& rows, bool isDefault,
               const std::string& table = "plat_por") {
        add("datasort", {{"id", id},
                         {"objectname", table},
                         {"recordname", name},
                         {"d_default", isDefault},
                         {"objectdata", rows},
                         {"sprdata", std::string()}});
    }
};

TEST_F(FilterForm, KeysMakeBracketsNegationAndAPeriod) {
    orders& form = list();
    filter& d = openDialog(form);
    EXPECT_EQ(d.windowTitle().toStdString(), "Отбор : Платежные поручения");
    // Получатель содержит "ромашка" И { не Сумма > 300 ИЛИ Сумма = 800 }
    addRow(d, "Получатель", 3, "ромашка");
    addRow(d, "Сумма", 5, "300");
    column(d, framework::_filtbrow::Open);
    choose(d, 1);
    column(d, framework::_filtbrow::Not);
    choose(d, 1);
    addRow(d, "Сумма", 1, "800");
    column(d, framework::_filtbrow::Connector);
    choose(d, 1);
    column(d, framework::_filtbrow::Close);
    choose(d, 1);
    d.d_period().set_start_date(Value(day(2)));
    d.d_period().set_end_date(Value(day(8)));
    key(d, Qt::Key_Return, Qt::ControlModifier);  // "Отбор"
    EXPECT_EQ(dialog(), nullptr);
    // The name leaves 1, 3, 5 and 7; the bracket leaves 1, 2, 3 and 8; both together leave 1 and
    // 3, and the period drops 1. Without the bracket, order 8 would also get in through the OR.
    EXPECT_EQ(shown(form), (std::vector<int>{3}));  // 1 lies before the period
    EXPECT_FALSE(form.filter_data1.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), form.filter_data1);
    // A column sort over the filtered list and a saved row looked for in it
    // read the typed values as the filter does.
    EXPECT_NO_THROW(form.datalist().sortbycolumn(2));
    EXPECT_EQ(form.datalist().rows().rowCount(), 1);
    EXPECT_TRUE(form.show_id(Value(5)));
    EXPECT_EQ(form.mainTable().value("id"), Value(3));  // 5 is outside the filter

    // Cancel shows every order, and the next opening shows the rows again.
    filter& again = openDialog(form);
    EXPECT_EQ(again.filtbrow().rows().size(), 3u);
    EXPECT_EQ(again.d_period().start_date(), Value(day(2)));
    key(again, Qt::Key_F3);
    EXPECT_EQ(shown(form).size(), 8u);
}

// The typed values travel beside the condition text as functions, so equal text does not mean an
// equal filter. The list must filter anew when just the values differ.
TEST_F(FilterForm, TheSameTextWithOtherValuesIsAnotherFilter) {
    orders& form = list();
    const framework::FilterFields fields({{.id = "pp_pol",
                                           .table = "plat_por",
                                           .field = "pol",
                                           .type = 1,
                                           .caption = "Получатель"}});
    auto filterBy = [&](const char* name) {
        framework::BuiltCondition built = framework::buildCondition(
            {{.npp = 1, .id_fld = "pp_pol", .condit_fld = 1, .value_fld = name}}, fields);
        // The condition calls these functions for its values, so both go to the list together. The
        // shared copy outlives built, which ends with this call, while the list goes on using the
        // filter.
        form.data_sort(
            {.rowsCondition = built.text,
             .functions = std::make_shared<const expr::FunctionLibrary>(built.values.functions()),
             .kind = 1});
        return form.datalist().rows().rowCount();
    };
    EXPECT_EQ(filterBy("Лютик"), 2);
    EXPECT_EQ(filterBy("Василек"), 2);
    // Both names match two orders, so the counts alone would not reveal a filter left over from
    // Лютик; that one would show 6 and 2.
    EXPECT_EQ(shown(form), (std::vector<int>{8, 4}));
    EXPECT_EQ(filterBy("Нет такого"), 0);
}

TEST_F(FilterForm, FindAndNextFind) {
    orders& form = list();
    filter& d = openDialog(form);
    addRow(d, "Получатель", 4, "ром");
    key(d, Qt::Key_F2);  // "Поиск"
    EXPECT_EQ(ui().statusText, "найдено");
    EXPECT_EQ(shown(form).size(), 8u);                  // no filter: the list is whole
    EXPECT_EQ(form.mainTable().value("id"), Value(7));  // newest first
    // The key goes to the list and not to the dialog: the list itself keeps the condition of the
    // last find.
    press(form, "datalist", Qt::Key_N, Qt::ControlModifier);
    form.runTimerCommand();
    // Going down from 7, order 5 is passed over: its name holds the letters too, but begins with
    // ООО. Order 3 is the next that starts with them.
    EXPECT_EQ(form.mainTable().value("id"), Value(3));
    EXPECT_EQ(ui().statusText, "Найдено ...");
}

TEST_F(FilterForm, ADateThatIsNoDateKeepsTheFormOpen) {
    orders& form = list();
    filter& d = openDialog(form);
    // The six digits are typed as day, month and year, giving 31 February, which the message shows
    // with dots.
    addRow(d, "Дата", 1, "310226");
    key(d, Qt::Key_Return, Qt::ControlModifier);
    // Stops the test if the form has closed, since d is used again below.
    ASSERT_EQ(dialog(), &d);
    EXPECT_EQ(ui().alerts.back(), "Строка 1, «Дата»: «31.02.26» не является датой");
    EXPECT_EQ(shown(form).size(), 8u);
    key(d, Qt::Key_Escape);
}

TEST_F(FilterForm, TheDefaultSavedFilterIsAppliedOnlyToAListWithoutOne) {
    saved(1, "Лютики", "1 1 1 \"pp_pol\" 1 1 \"лютик\" 0\n", true);
    saved(2, "Чужой", "1 1 1 \"ps_name\" 1 1 \"x\" 0\n", true, "postav");
    orders& form = list();
    filter& d = openDialog(form);
    ASSERT_EQ(d.filtbrow().rows().size(), 1u);
    EXPECT_EQ(d.filtbrow().rows()[0].value_fld, "лютик");
    EXPECT_EQ(d.Sortsel1().saved().size(), 1u);  // another table's filters are not listed
    key(d, Qt::Key_Return, Qt::ControlModifier);
    // Equality ignores letter case here: лютик finds Лютик in orders 2 and 6, shown newest first.
    EXPECT_EQ(shown(form), (std::vector<int>{6, 2}));

    // The list keeps a filter now: its own rows come back, not the default.
    form.filter_data1 = "1 1 1 \"pp_summa\" 1 5 \"700\" 0\n";
    filter& again = openDialog(form);
    ASSERT_EQ(again.filtbrow().rows().size(), 1u);
    EXPECT_EQ(again.filtbrow().rows()[0].id_fld, "pp_summa");
    key(again, Qt::Key_Escape);
}

TEST_F(FilterForm, TheDefaultSwitchKeepsOnePerTable) {
    saved(1, "А", "", true);
    saved(2, "Б", "", false);
    saved(3, "Чужой", "", true, "postav");
    tables::Table& t = open("datasort");
    // Lists the default filters of all tables together, in order of id, so a change to another
    // table's default would show as well.
    auto defaults = [&] {
        std::vector<int> ids;
        t.setOrder("id");
        for (t.goTop(); !t.eof(); t.skip())
            if (t.value("d_default").logical())
                ids.push_back(int(t.value("id").number().toInt64()));
        return ids;
    };
    // Order of events: 1 and 3 are defaults at first. Making 2 the default clears 1, which belongs
    // to the same table, and leaves 3 of postav alone. Switching 2 again clears it, and no other
    // filter takes its place.
    EXPECT_EQ(switchSavedDefault(t, "", Value(2)), SavedDefault::Made);
    EXPECT_EQ(defaults(), (std::vector<int>{2, 3}));
    EXPECT_EQ(switchSavedDefault(t, "", Value(2)), SavedDefault::Cleared);
    EXPECT_EQ(defaults(), (std::vector<int>{3}));
    EXPECT_EQ(switchSavedDefault(t, "", Value(9)), SavedDefault::NoRow);

    // A row held by an edit form, here or at another workstation.
    tables::DataSession elsewhere;
    // A second session over the same folders opens the same table on its own, so its record lock
    // stands in the way of the first session as another workstation's would.
    elsewhere.setSearchPath(app().session().searchPath());
    tables::Table& held = elsewhere.open("datasort");
    ASSERT_TRUE(held.seek(Value(1), "id"));
    ASSERT_TRUE(held.lockRecord(held.recno()));
    // The refusal must come before any write: a held row leaves the defaults as they were, and the
    // same call succeeds once the lock is released.
    EXPECT_EQ(switchSavedDefault(t, "", Value(1)), SavedDefault::Held);
    EXPECT_EQ(defaults(), (std::vector<int>{3})) << "nothing changed";
    held.unlockRecord(held.recno());
    EXPECT_EQ(switchSavedDefault(t, "", Value(1)), SavedDefault::Made);
    EXPECT_EQ(defaults(), (std::vector<int>{1, 3}));
}

TEST_F(FilterForm, ASavedFilterTakesWhatTheFormShows) {
    orders& form = list();
    filter& d = openDialog(form);
    // The value holds quotes, which also delimit values in the rows text, and braces. Reading the
    // saved text back must give the same value.
    addRow(d, "Получатель", 1, "Лютик \"Юг\" {1}");
    // Known old text in the clipboard makes the later check prove that saving replaced it.
    QGuiApplication::clipboard()->setText("прежнее");
    // The table name and the dialog's window name go along with the call; the saved row must end
    // up with that table and with the rows of that dialog.
    core::OpenableForm* editor = forms().CallMetod(
        {.inMethod = "new",
         .outMethod = "show_id",
         .formName = "dsor_new",
         .values = {Value(1), Value(0), Value("plat_por"), Value(d.windowName())}});
    ASSERT_NE(editor, nullptr);
    auto* edit = dynamic_cast<dsor_new*>(editor);
    ASSERT_NE(edit, nullptr);
    fwtest::type(*edit->findChild<QLineEdit*>(), "Мой отбор");
    ASSERT_TRUE(edit->save());
    tables::Table& t = open("datasort");
    ASSERT_TRUE(t.locate("ALLTRIM(recordname)==\"Мой отбор\""));
    const std::string rows = t.value("objectdata").text();
    // The stored text is parsed and compared as rows with what the dialog still shows, so the
    // check covers both writing and reading.
    EXPECT_EQ(framework::readRowsText(rows), d.filtbrow().rows());
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), rows);
    EXPECT_EQ(values::trimBlanks(t.value("objectname").text()), "plat_por");
}

}  // namespace
}  // namespace plat::reporting
