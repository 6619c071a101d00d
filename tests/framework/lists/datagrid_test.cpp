// A partner list and its card over a temporary data set, driven by real
// keys: add, copy, edit and delete with their refusals, the chooser's round
// trip, two editors on one record, a filtered list that stands on a saved
// row, and other workstations' rows shown by the 4-second look.

#include "framework/lists/datagrid.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/app/working_environment.h"
#include "framework/controls/buttons.h"
#include "framework/grids/qfgrid.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/support/retry_once.h"
#include "list_data.h"
#include "list_forms.h"
#include "platform/tables/data_session.h"

namespace plat::fwtest {
namespace {

using values::Value;

// Every test starts from the same forms and the same three partners. Their keys 1, 2, 3 run in the
// same order as their names, so a step down one row is also a step up one key. Later counts build
// on this: the next partner saved gets key 4, and one deletion leaves 2 rows.
class ListForm : public ListData {
protected:
    ListForm() {
        forms().add("party_list", [] { return std::make_unique<party_list>(); });
        // The same class under a second name, so that two partner lists can be open at once and
        // compete for one record.
        forms().add("party_list2", [] { return std::make_unique<party_list>("party_list2"); });
        forms().add("party_card", [] { return std::make_unique<party_card>(); });
        forms().add("chooser_caller", [] { return std::make_unique<chooser_caller>(); });
        add("postav", {{"kod", 1}, {"name", "Альфа"}});
        add("postav", {{"kod", 2}, {"name", "Бета"}});
        add("postav", {{"kod", 3}, {"name", "Гамма"}});
    }

    party_list& list(const std::string& name = "party_list") {
        auto* form = openForm<party_list>(name);
        EXPECT_NE(form, nullptr);
        return *form;
    }
    // Looks the card up afresh at each call, so a null result shows that no card is open. A
    // pointer kept from before a save or a close must not be used instead.
    party_card* card() { return findForm<party_card>(); }
    /// A menu key: pressed, then run by the form's timer.
    void menuKey(framework::myform& form, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        press(form, "datalist", key, mods);
        // Without this call the command would still be waiting for the timer when the test looks
        // at its result.
        form.runTimerCommand();
        settle();
    }
    // Reads the current record of the form's main table, so the answer depends on where the list
    // stands at the moment of the call.
    static int64_t key(framework::datagrid& form) {
        return form.mainTable().value("kod").number().toInt64();
    }
    static std::string name(framework::datagrid& form) {
        return values::trimmedText(form.mainTable().value("name"));
    }
    /// Types a name into the open card and saves it with Ctrl+Enter.
    template <class Card = party_card>
    void saveCard(const QString& newName) {
        Card* form = findForm<Card>();
        // A failed ASSERT leaves this helper alone, not the test that called it; the caller goes
        // on to its own checks.
        ASSERT_NE(form, nullptr);
        QWidget* box = named(*form, "name");
        ASSERT_NE(box, nullptr);
        box->setFocus();
        // Selecting the old text makes the typed letters replace it. When a row is edited or
        // copied, they would otherwise be added to the name already in the box. The cast is
        // unchecked, so a card used here must have a QLineEdit under "name".
        static_cast<QLineEdit*>(box)->selectAll();
        for (QChar c : newName)  // Cyrillic letters, as a Russian layout types them
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        press(*box, Qt::Key_Return, Qt::ControlModifier);
        settle();
    }
};

// One list goes through an add, a copy and an edit, and must stand on the saved row after each.
// Аист sorts before the names already there and Ясень after them, so in name order the row moves
// far from its old place.
TEST_F(ListForm, AddCopyAndEditStandOnTheSavedRow) {
    party_list& form = list();
    menuKey(form, Qt::Key_Insert);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->windowTitle().toStdString(), "Добавить партнер");
    saveCard("Дельта");
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(key(form), 4);
    EXPECT_EQ(name(form), "Дельта");

    menuKey(form, Qt::Key_Insert, Qt::ControlModifier);  // a copy of Дельта
    saveCard("Аист");
    EXPECT_EQ(key(form), 5);
    EXPECT_EQ(name(form), "Аист");

    press(form, "datalist", Qt::Key_Return);  // Enter edits at once
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->windowTitle().toStdString(), "Изменить партнер");
    saveCard("Ясень");
    // An edit keeps the key: the record that was Аист is now Ясень, still 5. The row count below
    // is therefore 3 + 2, not 3 + 3.
    EXPECT_EQ(key(form), 5);
    EXPECT_EQ(name(form), "Ясень");
    EXPECT_EQ(rows("postav"), 5);
    EXPECT_EQ(rows("log", "event_id=20"), 2);
    EXPECT_EQ(rows("log", "event_id=21"), 2);  // before and after
}

TEST_F(ListForm, ATableWithoutKeyIsAddressedByRecordNumber) {
    forms().add("user_list", [] { return std::make_unique<user_list>(); });
    forms().add("user_card", [] { return std::make_unique<user_card>(); });
    auto* users = openForm<user_list>("user_list");
    ASSERT_NE(users, nullptr);
    menuKey(*users, Qt::Key_Insert);
    ASSERT_NE(findForm<user_card>(), nullptr);
    saveCard<user_card>("Петров");
    EXPECT_EQ(findForm<user_card>(), nullptr);
    EXPECT_EQ(values::trimmedText(users->mainTable().value("full_name")), "Петров");
    // Taken while the list still stands on the new row. With no key to search by, this number is
    // the way back to the row after the visit to record 1.
    const uint32_t added = users->mainTable().recno();
    EXPECT_GT(added, 1u);
    users->show_rn(1);
    EXPECT_EQ(values::trimmedText(users->mainTable().value("name")), "admin");
    // Return to the new row before Delete, which acts on the current row and would otherwise hit
    // admin.
    users->show_rn(added);
    // The answer has to be in place before the key is pressed, because the question is asked and
    // answered inside menuKey.
    ui().answers = {true};
    menuKey(*users, Qt::Key_Delete);
    EXPECT_EQ(rows("usern", "ALLTRIM(full_name)==\"Петров\""), 0);
    EXPECT_EQ(rows("log", "event_id=28"), 1);
}

TEST_F(ListForm, DeleteAsksAndLogs) {
    party_list& form = list();
    // Standing on the middle row gives the deletion a row below it, Гамма, to move to.
    form.show_id(Value(2));
    ui().answers = {false};
    menuKey(form, Qt::Key_Delete);
    EXPECT_EQ(ui().alerts.back(), "Удалить документ из списка ?");
    EXPECT_EQ(rows("postav"), 3);
    ui().answers = {true};
    menuKey(form, Qt::Key_Delete);
    EXPECT_EQ(rows("postav"), 2);
    // The $ operator tests whether the left text occurs in the right one, so the entry must name
    // the deleted partner somewhere in its text.
    EXPECT_EQ(rows("log", "event_id=22 and \"Бета\"$event_info"), 1);
    EXPECT_EQ(name(form), "Гамма");  // the row that took its place
}

// Three refusals in turn: a missing right, a record held by an open card, and a second editor for
// the held record. The last step deletes the same record once the card is closed, which shows that
// the lock was the obstacle.
TEST_F(ListForm, RefusalsOfTheListAndItsCard) {
    forms().add("guarded",
                [] { return std::make_unique<party_list>("guarded", core::Right(602)); });
    // The numbers in this list are the refused ones: the form carries right 602, and finding 602
    // here blocks the deletion. The commas on both sides set each number apart.
    app().cright = ",0,602,";
    auto* guarded = openForm<party_list>("guarded");
    ASSERT_NE(guarded, nullptr);
    ui().answers = {true};
    menuKey(*guarded, Qt::Key_Delete);
    EXPECT_EQ(ui().alerts.back(), "У вас нет прав на удаление документа ...");
    EXPECT_EQ(rows("postav"), 3);

    party_list& form = list();
    form.show_id(Value(1));
    press(form, "datalist", Qt::Key_Return);  // the card holds the record
    ASSERT_NE(card(), nullptr);
    ui().answers = {true};
    menuKey(form, Qt::Key_Delete);
    EXPECT_EQ(ui().alerts.back(), "Запись блокирована другим пользователем...");

    party_list& second = list("party_list2");  // a second editor of the same record
    second.show_id(Value(1));
    press(second, "datalist", Qt::Key_Return);
    EXPECT_EQ(ui().alerts.back(), "Данные заблокированы ...");
    // Closing the card gives up its hold on record 1. The events must be settled before the next
    // Delete, or the list could still meet the lock.
    card()->close();
    settle();
    EXPECT_EQ(card(), nullptr);
    ui().answers = {true};
    menuKey(form, Qt::Key_Delete);  // the lock went with the card
    EXPECT_EQ(rows("postav"), 2);
}

TEST_F(ListForm, PeriodBoundaryGuardsDocumentsOfAJournal) {
    forms().add("orders", [] {
        return std::make_unique<framework::datagrid>(
            framework::ListOptions{.name = "orders",
                                   .caption = "Платежные поручения",
                                   .table = "plat_por",
                                   .order = "data",
                                   .columns = {{.source = "nomd", .caption = "Номер", .width = 60},
                                               {.source = "data", .caption = "Дата", .width = 80}},
                                   .journal = true});
    });
    // The boundary day itself is closed. The document of 10.06 is refused and the one of 11.06, a
    // day later, can be deleted, so one of the two rows remains.
    app().store_var("stop_data", *values::Date::fromYmd(2026, 6, 10));
    add("plat_por", {{"id", 1}, {"nomd", 1}, {"data", *values::Date::fromYmd(2026, 6, 10)}});
    add("plat_por", {{"id", 2}, {"nomd", 2}, {"data", *values::Date::fromYmd(2026, 6, 11)}});
    auto* orders = openForm<framework::datagrid>("orders");
    ASSERT_NE(orders, nullptr);
    orders->show_id(Value(1));
    ui().answers = {true};
    menuKey(*orders, Qt::Key_Delete);
    EXPECT_EQ(ui().alerts.back(), "Дата документа вне рабочего диапазона (10.06.26)  ...");
    orders->show_id(Value(2));
    ui().answers = {true};
    menuKey(*orders, Qt::Key_Delete);
    EXPECT_EQ(rows("plat_por"), 1);
    EXPECT_EQ(rows("log", "event_id=12"), 1);
}

TEST_F(ListForm, ChooserHandsTheKeyBack) {
    auto* caller = openForm<chooser_caller>("chooser_caller");
    ASSERT_NE(caller, nullptr);
    // The call below names no caller. The active form is taken as the one to answer, which is why
    // the chooser is later found under its own name joined with "chooser_caller".
    installation().host().activate(*caller);
    // The first value is the key to stand on. The second comes back to the caller unchanged beside
    // the chosen key, as received[1] shows.
    auto* opened = forms().CallMetod({.inMethod = "get_id",
                                      .outMethod = "refreshspr",
                                      .formName = "party_list",
                                      .values = {Value(2), Value("partner_"), Value("")}});
    auto* chooser = dynamic_cast<party_list*>(opened);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(key(*chooser), 2);
    // Moves from key 2 to key 3, so the value handed back proves that the current row is returned
    // and not the key passed in.
    press(*chooser, "datalist", Qt::Key_Down);
    press(*chooser, "datalist", Qt::Key_Return, Qt::ControlModifier);  // edits instead
    ASSERT_NE(card(), nullptr);
    card()->close();
    settle();
    press(*chooser, "datalist", Qt::Key_Return);  // "Выбор"
    settle();
    ASSERT_EQ(caller->received.size(), 2u);
    EXPECT_EQ(caller->received[0], Value(3));
    EXPECT_EQ(caller->received[1], Value("partner_"));
    EXPECT_EQ(forms().GetFormByName("party_listchooser_caller"), nullptr);
}

TEST_F(ListForm, AListAlreadyShownBecomesAChooserWithItsButtonInPlace) {
    party_list& form = list();
    ASSERT_TRUE(form.isVisible());
    // Measured before get_id, since turning the list into a chooser lays the form out again to
    // make room for the button.
    const QRect grid = form.datalist().geometry();
    ASSERT_TRUE(form.get_id(Value(2), "partner_"));
    settle();
    const std::vector<QPushButton*> buttons = form.Dogroup().buttons();
    ASSERT_FALSE(buttons.empty());
    EXPECT_EQ(buttons.front()->text(), "Выбор");
    for (QPushButton* button : buttons) {
        EXPECT_TRUE(button->isVisible());
        // A button's own position is relative to its parent, so it is mapped to the form before
        // being compared with the form's rectangle and the grid's.
        const QRect placed(button->mapTo(&form, QPoint(0, 0)), button->size());
        EXPECT_TRUE(form.rect().contains(placed)) << button->text().toStdString();
        EXPECT_FALSE(placed.intersects(form.datalist().geometry())) << "the button covers the list";
    }
    // QRect::right() is the last pixel inside, so the form's last pixel is width - 1. In a form
    // 500 wide the group may end at 494 at most, leaving pixels 495 to 499 free.
    EXPECT_LE(form.Dogroup().geometry().right() + 5, form.width() - 1);  // a margin to the edge
    EXPECT_LE(form.datalist().height(), grid.height());
    press(form, "datalist", Qt::Key_Return);  // Enter chooses now
    settle();
    EXPECT_EQ(forms().GetFormByName("party_list"), nullptr);
}

TEST_F(ListForm, LookupFieldChoosesThroughTheList) {
    forms().add("order_card", [] { return std::make_unique<order_card>(); });
    auto* card = dynamic_cast<order_card*>(forms().CallMetod(
        {.inMethod = "new", .formName = "order_card", .values = {Value(1), Value(0)}}));
    ASSERT_NE(card, nullptr);
    installation().host().activate(*card);
    // The button says what it does, under the pointer and in the status bar.
    card->payer().button().setFocus();
    EXPECT_EQ(ui().statusText, "Выберите плательщика");
    EXPECT_EQ(card->payer().button().toolTip().toStdString(), "Выберите плательщика");
    press(card->payer().button(), Qt::Key_Space);
    settle();
    auto* chooser = dynamic_cast<party_list*>(forms().GetFormByName("party_listorder_card"));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->windowTitle().toStdString(), "Выберите плательщика");
    EXPECT_EQ(name(*chooser), "Альфа");  // no payer yet: the first row
    press(*chooser, "datalist", Qt::Key_Down);
    press(*chooser, "datalist", Qt::Key_Down);
    press(*chooser, "datalist", Qt::Key_Return);
    settle();
    EXPECT_EQ(forms().GetFormByName("party_listorder_card"), nullptr);
    EXPECT_EQ(card->payer().key(), Value(3));
    EXPECT_EQ(card->payer().sprtext().text().toStdString(), "Гамма");
}

TEST_F(ListForm, AccessRightGuardsOpeningAndPositioning) {
    forms().add("closed", [] {
        auto form = std::make_unique<party_list>("closed");
        // Set while the form is being made, so the right is already there when ShowForm checks it.
        form->_r_acces = core::Right(400);
        return form;
    });
    app().cright = ",0,400,";
    EXPECT_EQ(forms().ShowForm("closed"), nullptr);
    EXPECT_EQ(ui().alerts.back(), "У вас нет прав для этой операции !!!");
    EXPECT_TRUE(app().screen().logical("lnoshowscreen"));
}

TEST_F(ListForm, FilteredAndSortedListStandsOnASavedRowThatPasses) {
    party_list& form = list();
    // The condition starts with " and " because it is joined to another one. Альфа and Бета pass;
    // Гамма begins with В's successor and is left out.
    form.data_sort({.rowsCondition = " and name<\"В\"", .kind = 1});
    EXPECT_EQ(name(form), "Альфа");
    ASSERT_TRUE(form.datalist().sortbycolumn(1));  // by name, descending
    EXPECT_EQ(name(form), "Альфа");
    menuKey(form, Qt::Key_Insert);
    saveCard("Бук");  // passes the filter
    EXPECT_EQ(key(form), 4);
    form.datalist().rows().goTop();
    EXPECT_EQ(name(form), "Бук");  // first in the sorted order
    // In descending order the rows are Бук, Бета, Альфа, so the bottom is Альфа. Starting there
    // makes it visible that the rejected Дуб does not move the list.
    form.datalist().rows().goBottom();
    menuKey(form, Qt::Key_Insert);
    saveCard("Дуб");  // does not pass: the list stays where it was
    EXPECT_EQ(name(form), "Альфа");
    // No condition is given here, so the earlier filter goes, and record 5, which it had hidden,
    // can be found.
    form.data_sort({.kind = 2});
    form.show_id(Value(5));
    EXPECT_EQ(name(form), "Дуб");
}

TEST_F(ListForm, DrillDownOpensOnTheRowOrTheFirst) {
    auto* opened = dynamic_cast<party_list*>(
        forms().CallMetod({.inMethod = "show_id", .formName = "party_list", .values = {Value(3)}}));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(name(*opened), "Гамма");
    // No partner has key 99, so the list falls back to its first row instead of staying on Гамма.
    opened->show_id(Value(99));
    EXPECT_EQ(name(*opened), "Альфа");
    opened->setFocus();
    opened->show_id(Value(2));  // found while visible: the grid takes the focus
    EXPECT_EQ(name(*opened), "Бета");
    EXPECT_EQ(opened->focusWidget(), &opened->datalist());
}

TEST_F(ListForm, FilterDialogRoundTripKeepsTheLastFilter) {
    forms().add("sort", [] { return std::make_unique<filter_dialog>(); });
    party_list& form = list();
    menuKey(form, Qt::Key_F2, Qt::ControlModifier);
    auto* dialog = dynamic_cast<filter_dialog*>(forms().GetFormByName("sortparty_list"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Отбор : Партнеры");
    EXPECT_EQ(app().screen().text("sort_db"), "postav");
    EXPECT_FALSE(app().screen().logical("sort_nodef", true));
    // The first value is the row condition, the third is what the dialog receives again at its
    // next opening, and the fifth selects the action: 1 filters, 3 finds. With kod>=2, Бета and
    // Гамма remain, hence the 2 in the status text.
    dialog->answer({Value(" and kod>=2"), Value(""), Value("{kod,>=,2}"), Value(""), Value(1),
                    Value(values::Date()), Value(values::Date())});
    settle();
    EXPECT_EQ(name(form), "Бета");
    EXPECT_EQ(ui().statusText, "отобранно 2 документов ...");

    menuKey(form, Qt::Key_F2, Qt::ControlModifier);  // the last filter is offered again
    // The dialog must be looked up again, because the factory makes a new object for each opening
    // and the old pointer belongs to the answered one.
    dialog = dynamic_cast<filter_dialog*>(forms().GetFormByName("sortparty_list"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_GE(dialog->given.size(), 2u);
    EXPECT_EQ(dialog->given[0], Value("{kod,>=,2}"));
    EXPECT_TRUE(app().screen().logical("sort_nodef"));
    dialog->answer({Value(" and name=\"Гамма\""), Value(""), Value("{name}"), Value(""), Value(3),
                    Value(values::Date()), Value(values::Date())});
    settle();
    EXPECT_EQ(name(form), "Гамма");  // found, in the starting order
    // Ctrl+N looks for the next match. There is a single Гамма and the list already stands on it,
    // so the search ends with nothing found.
    menuKey(form, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(ui().statusText, "Не найдено ...");
    form.mainTable().goTop();
    EXPECT_EQ(name(form), "Альфа");  // the find removed the filter
}

TEST_F(ListForm, ADoubleClickEditsTheRowWhereTheListSaysSo) {
    forms().add("party_dbl",
                [] { return std::make_unique<party_list>("party_dbl", core::Right::None, true); });
    for (const std::string listName : {"party_list", "party_dbl"}) {
        SCOPED_TRACE(listName);
        party_list& form = list(listName);
        auto& grid = form.datalist();
        // Rows and columns count from 0, so this is the second row, Бета. visualRect gives
        // viewport coordinates, which is why the double click goes to the viewport.
        const QRect second = grid.visualRect(grid.model()->index(1, 1));
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, second.center());
        settle();
        if (listName == "party_list") {
            EXPECT_EQ(card(), nullptr);
        } else {
            ASSERT_NE(card(), nullptr);
            EXPECT_EQ(card()->windowTitle().toStdString(), "Изменить партнер");
            saveCard("Бета 2");
            EXPECT_EQ(key(form), 2);
            EXPECT_EQ(name(form), "Бета 2");
            EXPECT_EQ(form.focusWidget(), &grid);
        }
        form.close();
        settle();
    }
}

TEST_F(ListForm, TheListGridHasTheKeyboardWhenTheListOpens) {
    party_list& form = list();
    // The form's own focusWidget is asked, not the application's, so the check does not need the
    // form to be in the active window.
    EXPECT_EQ(form.focusWidget(), named(form, "datalist"));
}

/// The partner list, whose last step of the opening finds a table missing
/// the first time, after the form is on the screen.
class flaky_list final : public framework::datagrid {
public:
    flaky_list()
        : datagrid({.name = "flaky_list",
                    .caption = "Партнеры",
                    .table = "postav",
                    .order = "name",
                    .columns = {{.source = "name", .caption = "Наименование", .width = 250}}}) {}
    // Counted in the form object, so it lasts from one attempt to the next. The first init2 sees 1
    // and fails, the second sees 0 and passes, which gives exactly one error box.
    int failures = 1;

protected:
    bool init2() override {
        if (failures-- > 0) session().open("no_such_table");
        return true;
    }
};

TEST_F(ListForm, ARetriedOpeningWorksOnTheGridOfTheRetry) {
    forms().add("flaky_list", [] { return std::make_unique<flaky_list>(); });
    // Must exist before the form opens, as it answers the error box that comes up during the
    // opening.
    RetryOnce retry(ui());
    auto* form = openForm<flaky_list>("flaky_list");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(retry.boxes, 1);
    // The failed attempt had already built a grid. The form's pointer must follow to the grid now
    // on screen, or keys and positioning would work on the wrong one.
    EXPECT_EQ(form->maingrid.data(), &form->datalist());
    EXPECT_EQ(form->focusWidget(), &form->datalist());
    ASSERT_TRUE(form->show_id(Value(2)));
    EXPECT_EQ(name(*form), "Бета");
    press(*form, "datalist", Qt::Key_Down);
    EXPECT_EQ(name(*form), "Гамма");
}

TEST_F(ListForm, CtrlKSavesTheColumns) {
    party_list& form = list();
    ui().answers = {true};
    press(form, "datalist", Qt::Key_K, Qt::ControlModifier);
    form.runTimerCommand();
    EXPECT_EQ(ui().alerts.back(), "Сохранить расположение колонок ?");
    EXPECT_EQ(ui().titles.back(), "Партнеры");  // the grid's status text
    EXPECT_EQ(rows("grd_data", "\"DATALIST\"$UPPER(grid_name)"), 1);
}

TEST_F(ListForm, OtherWorkstationsRowsShowAndTheRowStays) {
    // Аарон sorts ahead of Альфа and passes both the empty filter and name<"В", so it must come up
    // as the first row. Яков fails the filter and must stay out.
    struct Case {
        const char* filter;  // empty: no filter
        const char* theirs;  // the name another workstation adds
        bool shown;
    } cases[] = {{"", "Аарон", true},
                 {" and name<\"В\"", "Аарон", true},
                 {" and name<\"В\"", "Яков", false}};
    // Raised before each use, giving 11, 12 and 13, clear of the keys 1 to 3 and never repeated
    // between cases.
    int kod = 10;
    for (const Case& c : cases) {
        party_list& form = list();
        form.data_sort({.rowsCondition = c.filter, .kind = 1});
        form.show_id(Value(2));
        // A separate session plays the other workstation. It needs the same settings and search
        // path as the application to reach the same table, and it lives for one pass of the loop,
        // as does the table reference taken from it.
        tables::DataSession other;
        core::setenvir(other);
        other.setSearchPath(app().session().searchPath());
        tables::Table& theirs = other.open("postav");
        const std::vector<tables::Assignment> row{{"kod", ++kod}, {"name", c.theirs}};
        const uint32_t added = theirs.append(row);
        form.datalist().pollChanges();  // what the 4-second timer does
        // A row that appears above must not shift the list: it still stands on Бета after the
        // look.
        EXPECT_EQ(key(form), 2) << c.filter;
        form.datalist().rows().goTop();
        EXPECT_EQ(name(form) == c.theirs, c.shown) << c.filter << " " << c.theirs;
        theirs.go(added);
        theirs.markDeleted();  // the next case starts as this one did
        form.close();
        settle();
    }
}

}  // namespace
}  // namespace plat::fwtest
