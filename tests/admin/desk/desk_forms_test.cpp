// The desk dialogs driven by keys over a fresh installation, each with the
// field it was opened from: the calculator and the calendar from the menu
// and from a field's "..." button, the period picker from a period control,
// the value prompt and the About-style window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <functional>

#include "admin/desk/about_form.h"
#include "admin/desk/calculator_form.h"
#include "admin/desk/calendar_form.h"
#include "admin/desk/fields_form.h"
#include "admin/desk/period_form.h"
#include "admin/desk/value_prompt.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::fwtest {
namespace {

using values::Date;
using values::Decimal;
using values::Value;

// The result of fromYmd is dereferenced unchecked, so a test must name a date that exists in the
// calendar.
Date day(int y, int m, int d) {
    return *Date::fromYmd(y, m, d);
}
// The text must parse as a decimal, because the result is dereferenced unchecked.
Value number(const char* text) {
    return Value(*Decimal::parse(text));
}

// A base rather than a member of the fixture: bases are constructed before members, so qtApp() has
// run before the installation and before any form is created.
struct QtFirst {
    QtFirst() { qtApp(); }
};

// Each test puts a value in a field, focuses it, opens a dialog and drives it by keys or clicks.
// It then compares two results that can differ: what the dialog handed back, kept in `handed`, and
// what the field holds. Dialogs that block their caller go through whileOpen(), the others through
// call().
class DeskForms : public ::testing::Test, QtFirst {
protected:
    // The names must be registered before ShowForm("fields") below and before a test calls a
    // dialog, since the registry finds forms by these names.
    DeskForms() {
        forms().add("fields", [] { return std::make_unique<Fields>(); });
        forms().add("calcul", [] { return std::make_unique<admin::calcul>(); });
        forms().add("calendar", [] { return std::make_unique<admin::calendar>(); });
        forms().add("get_dper", [] { return std::make_unique<admin::get_dper>(); });
        forms().add("get_valu", [] { return std::make_unique<admin::get_valu>(); });
        forms().add("myinfo", [] { return std::make_unique<admin::myinfo>(); });
        // The clock is fixed before the first form is shown, so a form that asks this clock for
        // the day gets 15 June 2026 on every run.
        place_.clock().set(*values::DateTime::fromParts(2026, 6, 15, 10, 0, 0));
        fields = dynamic_cast<Fields*>(forms().ShowForm("fields"));
        settle();
    }
    core::FormRegistry& forms() { return place_.forms(); }

    /// Opens a dialog by the call protocol and notes what it hands back.
    template <class Form>
    Form* call(const char* name, std::vector<Value> values = {}) {
        // The cast gives null when the form is missing or of another type, and the tests check for
        // that before using it. The handler is connected once CallMetod has returned, so it notes
        // results sent from then on.
        auto* form = dynamic_cast<Form*>(forms().CallMetod({.formName = name, .values = values}));
        if (form)
            QObject::connect(form, &core::OpenableForm::finished,
                             [this](const Value& result) { handed = result; });
        settle();
        return form;
    }
    // Finds a dialog that something else opened, such as a field's button. Null means that it is
    // not open or is not a `Form`.
    template <class Form>
    Form* opened(const char* name) {
        return dynamic_cast<Form*>(forms().GetFormByName(name));
    }
    // Settles before it looks, so that a close started by the last key or click has taken effect
    // by the time the registry is asked.
    bool isOpen(const char* name) {
        settle();
        return forms().GetFormByName(name) != nullptr;
    }
    /// Runs `steps` once the modal dialog that `start` opens is up.
    void whileOpen(const std::function<void()>& start, std::function<void()> steps) {
        // The timer must be set before start(), because start() does not return while the modal
        // dialog is up. The dialog's own event loop then fires the timer and runs the steps. In
        // the other order the steps would wait for a dialog that nobody closes.
        QTimer::singleShot(0, qApp, std::move(steps));
        start();
        settle();
    }
    /// A hot key of a form: its command waits for the form's timer.
    void hotKey(framework::myform& form, QWidget& on, Qt::Key key,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        press(on, key, modifiers);
        // Runs the waiting command at once instead of letting real time pass. The form is not
        // touched after this, since the command may have closed it.
        form.runTimerCommand();
        settle();
    }
    // The form is shown and activated before the field takes the focus, because Qt gives a widget
    // the keyboard focus only in an active window. The dialogs opened from the menu find their
    // field by this focus.
    void focusOn(QWidget& field) {
        forms().ShowForm("fields");
        place_.host().activate(*fields);
        field.setFocus();
        settle();
    }

    TestInstallation place_;
    // Set once in the constructor and not deleted here. The tests use it without a null check.
    Fields* fields = nullptr;
    // Keeps the last result until another dialog finishes. It is not reset between two calls in
    // one test.
    Value handed;
};

// The number of the focused field starts the line and the typed keys follow it: 12.5 and "*2" make
// "12.5*2", which is 25. The caller is handed 25, and the field shows it with its own two decimals
// as 25.00.
TEST_F(DeskForms, TheCalculatorFromTheMenuWorksOnTheFocusedNumber) {
    fields->summa.setValue(number("12.5"));
    focusOn(fields->summa);
    auto* calc = call<admin::calcul>("calcul");
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(named(*calc, "Text1"))->text(), "12.5");
    // Its own title bar, so that the window manager adds no buttons, with
    // only the close box.
    EXPECT_TRUE(calc->windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_TRUE(calc->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(calc->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(calc->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(QApplication::focusWidget(), named(*calc, "Text1"));
    type(*calc, "Text1", "*2");
    // The value is already shown while the line is being typed, before Return.
    EXPECT_EQ(qobject_cast<QLineEdit*>(named(*calc, "Text2"))->text(), "25");
    press(*calc, "Text1", Qt::Key_Return);
    EXPECT_FALSE(isOpen("calcul"));
    EXPECT_EQ(handed, number("25"));
    EXPECT_EQ(fields->summa.value(), number("25.00"));
    EXPECT_EQ(fields->summa.text(), "25.00");
}

// Covers the two ways out that must not change the field. "12.5+" lacks its second operand, so
// Return hands over the text "?". Esc hands over false even though "12.5*3" has a value, so a
// caller can tell the two apart.
TEST_F(DeskForms, AnInvalidLineOrEscLeavesTheFieldItsNumber) {
    fields->summa.setValue(number("12.5"));
    focusOn(fields->summa);
    auto* calc = call<admin::calcul>("calcul");
    ASSERT_NE(calc, nullptr);
    type(*calc, "Text1", "+");
    EXPECT_EQ(qobject_cast<QLineEdit*>(named(*calc, "Text2"))->text(), "?");
    press(*calc, "Text1", Qt::Key_Return);
    EXPECT_EQ(handed, Value("?"));
    EXPECT_EQ(fields->summa.value(), number("12.50"));

    focusOn(fields->summa);
    calc = call<admin::calcul>("calcul");
    ASSERT_NE(calc, nullptr);
    type(*calc, "Text1", "*3");
    hotKey(*calc, *named(*calc, "Text1"), Qt::Key_Escape);
    EXPECT_FALSE(isOpen("calcul"));
    EXPECT_EQ(handed, Value(false));
    EXPECT_EQ(fields->summa.value(), number("12.50"));
}

// A zero is not copied into the line, so the user types "3*4" into an empty box. The field is
// still the target and receives 12.00, unlike the character field in the next test, which also
// starts an empty line.
TEST_F(DeskForms, AZeroStartsAnEmptyLineAndStillReceivesTheValue) {
    fields->summa.setValue(Value(0));
    focusOn(fields->summa);
    auto* calc = call<admin::calcul>("calcul");
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(named(*calc, "Text1"))->text(), "");
    type(*calc, "Text1", "3*4");
    press(*calc, "Text1", Qt::Key_Return);
    EXPECT_EQ(fields->summa.value(), number("12.00"));
}

// The value 7 still reaches the caller through `handed`; only the write into the field is left
// out.
TEST_F(DeskForms, FromACharacterFieldTheCalculatorWritesNothing) {
    fields->name.setValue(Value("Иванов"));
    focusOn(fields->name);
    auto* calc = call<admin::calcul>("calcul");
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(named(*calc, "Text1"))->text(), "");
    type(*calc, "Text1", "7");
    press(*calc, "Text1", Qt::Key_Return);
    EXPECT_EQ(handed, number("7"));
    EXPECT_EQ(fields->name.value(), Value("Иванов"));
}

// Shift+Down in the amount presses its service button, which opens the calculator modally, so the
// steps run from inside that key press. "4+0.1+0.2" gives exactly 4.3, stored as 4.30.
TEST_F(DeskForms, TheServiceButtonsCalculatorStandsBesideItAndHandsItTheValue) {
    fields->summa.setValue(number("4"));
    focusOn(fields->summa);
    QPoint at;
    whileOpen([&] { press(fields->summa, Qt::Key_Down, Qt::ShiftModifier); },
              [&] {
                  auto* calc = opened<admin::calcul>("calcul");
                  ASSERT_NE(calc, nullptr);
                  // The position is copied out while the dialog is up, because the form is closed
                  // by the time it is compared with the button's.
                  at = calc->pos();
                  type(*calc, "Text1", "+0.1+0.2");
                  press(*calc, "Text1", Qt::Key_Return);
              });
    EXPECT_FALSE(isOpen("calcul"));
    EXPECT_EQ(fields->summa.value(), number("4.30"));
    const QPoint button = fields->summaButton.mapToGlobal(QPoint(0, 0));
    // The dialog's left edge meets the button's right edge, and its top is 20 pixels below the
    // button's top.
    EXPECT_EQ(at.x(), button.x() + fields->summaButton.width());
    EXPECT_EQ(at.y(), button.y() + 20);
}

// The call passes 15 June but the focused box holds 15 March, and the box wins: the calendar opens
// on March with the 15th focused and bold.
TEST_F(DeskForms, TheCalendarOpensOnTheBoxesDateAndAPickIsWrittenBack) {
    fields->date.setValue(Value(day(2026, 3, 15)));
    focusOn(fields->date);
    auto* cal = call<admin::calendar>("calendar", {Value(day(2026, 6, 15))});
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(cal->windowTitle(), "Март  2026");
    // Masking with both flags checks two things at once: the customize hint is set, and neither
    // the minimize nor the maximize hint is.
    EXPECT_EQ(cal->windowFlags() & (Qt::CustomizeWindowHint | Qt::WindowMinMaxButtonsHint),
              Qt::CustomizeWindowHint);
    const int fifteenth = admin::cellOf(cal->aday, day(2026, 3, 15));
    EXPECT_EQ(QApplication::focusWidget(), &cal->cell(fifteenth));
    EXPECT_TRUE(cal->cell(fifteenth).font().bold());
    press(cal->cell(fifteenth), Qt::Key_Down);  // Sunday the 15th: up to Monday the 9th
    // The cells are numbered down the columns, one week to a column with Monday at the top. Down
    // from the last cell of a column therefore wraps to its first, six cells back, and does not go
    // on to the next week.
    EXPECT_EQ(QApplication::focusWidget(), &cal->cell(fifteenth - 6));
    cal->cell(admin::cellOf(cal->aday, day(2026, 3, 20))).click();
    EXPECT_FALSE(isOpen("calendar"));
    EXPECT_EQ(handed, Value(day(2026, 3, 20)));
    EXPECT_EQ(fields->date.value(), Value(day(2026, 3, 20)));
}

// Paging to April before Esc shows that looking at another month does not change the box. An empty
// box is the exception to Esc writing nothing: it receives 15 June 2026, which is both the date
// passed in and the day on the fixed clock.
TEST_F(DeskForms, EscLeavesTheBoxItsDateAndGivesAnEmptyBoxToday) {
    fields->date.setValue(Value(day(2026, 3, 15)));
    focusOn(fields->date);
    auto* cal = call<admin::calendar>("calendar", {Value(day(2026, 6, 15))});
    ASSERT_NE(cal, nullptr);
    hotKey(*cal, *QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(cal->windowTitle(), "Апрель  2026");
    hotKey(*cal, *QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(isOpen("calendar"));
    EXPECT_EQ(fields->date.value(), Value(day(2026, 3, 15)));

    fields->date.setValue(Value(Date()));
    focusOn(fields->date);
    ASSERT_NE(call<admin::calendar>("calendar", {Value(day(2026, 6, 15))}), nullptr);
    hotKey(*opened<admin::calendar>("calendar"), *QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(isOpen("calendar"));
    EXPECT_EQ(fields->date.value(), Value(day(2026, 6, 15)));
}

TEST_F(DeskForms, WithoutAFieldTheCalendarIsOnlyForLooking) {
    // With its form hidden the date box cannot be the target, so the calendar starts from the date
    // passed in.
    fields->hide();
    settle();
    auto* cal = call<admin::calendar>("calendar", {Value(day(2026, 1, 31))});
    ASSERT_NE(cal, nullptr);
    cal->page(1);  // from 31 January: February, from its first day
    EXPECT_EQ(cal->windowTitle(), "Февраль  2026");
    cal->cell(admin::cellOf(cal->aday, day(2026, 2, 10))).click();
    // A click on a day does not close the calendar when there is no field to write to. Esc then
    // hands back the date given, 31 January, and not the 10 February that was clicked.
    EXPECT_TRUE(isOpen("calendar"));
    hotKey(*cal, *QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(handed, Value(day(2026, 1, 31)));
}

TEST_F(DeskForms, TheEditModeShowsNonWorkingDaysInRedAndWritesNothing) {
    {
        tables::DataSession session;
        tables::CreateOptions options;
        options.fields = {{"NWDATE", tables::dbf::FieldType::Date, 8, 0}};
        options.tags = {{.name = "noworkdate", .key = "nwdate"}};
        tables::Table& days = session.create(place_.work() + "/calendar.dbf", options);
        days.append(std::array{tables::Assignment{"nwdate", Value(day(2026, 3, 9))}});
    }
    // Registers the name again with a factory that sets is_edit before the form is opened. It must
    // come before the call, since the mode is wanted from the first drawing of the days.
    forms().add("calendar", [] {
        auto form = std::make_unique<admin::calendar>();
        form->is_edit = true;
        return form;
    });
    fields->date.setValue(Value(day(2026, 3, 15)));
    focusOn(fields->date);
    auto* cal = call<admin::calendar>("calendar", {Value(day(2026, 3, 2))});
    ASSERT_NE(cal, nullptr);
    // Works for days of March 2026 only, the month on show, because cellOf looks the date up in
    // the cells of the current page.
    auto colour = [cal](int d) {
        return cal->cell(admin::cellOf(cal->aday, day(2026, 3, d)))
            .palette()
            .color(QPalette::ButtonText);
    };
    // The 9th is the one day in the table. It is a Monday, so its red comes from the table and not
    // from a weekend; the 10th, which is not listed, stays black.
    EXPECT_EQ(colour(9), QColor(Qt::red));
    EXPECT_EQ(colour(10), QColor(Qt::black));
    EXPECT_EQ(cal->windowTitle(), "Март  2026");  // the date given: the box is no target
    hotKey(*cal, *QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(fields->date.value(), Value(day(2026, 3, 15)));
}

TEST_F(DeskForms, TheDateButtonsCalendarHandsThePickedDayToTheButton) {
    fields->date.setValue(Value(day(2026, 5, 5)));
    focusOn(fields->date);
    whileOpen([&] { press(fields->date, Qt::Key_Down, Qt::ShiftModifier); },
              [&] {
                  auto* cal = opened<admin::calendar>("calendar");
                  ASSERT_NE(cal, nullptr);
                  // This flag is set when the calendar was opened by the button. The picked day
                  // then goes back through the button to its field.
                  EXPECT_TRUE(cal->lreturn);
                  const int fifth = admin::cellOf(cal->aday, day(2026, 5, 5));
                  press(cal->cell(fifth), Qt::Key_Right);  // a week on
                  // Right has moved the focus seven cells on, from 5 to 12 May, so Return has to
                  // go to the cell that holds the focus now and not to the one pressed before.
                  press(*QApplication::focusWidget(), Qt::Key_Return);
              });
    EXPECT_FALSE(isOpen("calendar"));
    EXPECT_EQ(fields->date.value(), Value(day(2026, 5, 12)));
}

// The dates 1 April to 30 June are recognised as a whole quarter, so the picker opens on that kind
// with only the quarter control enabled. Up moves on to 1 July to 30 September, and Return writes
// both ends back.
TEST_F(DeskForms, ThePeriodPickerProposesTheQuarterAndWritesTheNextOneBack) {
    fields->range.set_start_date(Value(day(2024, 4, 1)));
    fields->range.set_end_date(Value(day(2024, 6, 30)));
    // The dates are set from code, so the control is refreshed to show them before the picker is
    // opened.
    fields->range.refresh();
    focusOn(fields->range.start__date);
    std::string status;
    whileOpen(
        [&] { press(fields->range.start__date, Qt::Key_Down, Qt::AltModifier); },
        [&] {
            auto* picker = opened<admin::get_dper>("get_dper");
            ASSERT_NE(picker, nullptr);
            EXPECT_EQ(picker->choice(), (admin::PeriodChoice{admin::PeriodKindChoice::Quarter, 1}));
            EXPECT_TRUE(named(*picker, "quarter")->isEnabled());
            EXPECT_FALSE(named(*picker, "month")->isEnabled());
            press(*picker, "quarter", Qt::Key_Up);  // the third quarter
            // Read while the picker is open, since its widgets cannot be asked after Return has
            // closed it.
            status = qobject_cast<QLineEdit*>(named(*picker, "status"))->text().toStdString();
            press(*picker, "quarter", Qt::Key_Return);
        });
    EXPECT_FALSE(isOpen("get_dper"));
    EXPECT_EQ(status, "Выбран период с 01.07.24 по 30.09.24");
    EXPECT_EQ(fields->range.start_date(), Value(day(2024, 7, 1)));
    EXPECT_EQ(fields->range.end_date(), Value(day(2024, 9, 30)));
    EXPECT_EQ(fields->range.start__date.text(), "01.07.24");
}

// 1 to 15 May is no whole month, so the picker opens on the kind Day with sub-choice 4. Switching
// to Month falls back to sub-choice 1 and widens the dates to 31 May. Those are the picker's own
// dates, and Esc leaves the range as it was.
TEST_F(DeskForms, EscLeavesThePeriodAndAKindSwitchDropsASubChoiceItLacks) {
    fields->range.set_start_date(Value(day(2024, 5, 1)));
    fields->range.set_end_date(Value(day(2024, 5, 15)));
    focusOn(fields->range.end__date);
    whileOpen(
        [&] { press(fields->range.end__date, Qt::Key_Down, Qt::AltModifier); },
        [&] {
            auto* picker = opened<admin::get_dper>("get_dper");
            ASSERT_NE(picker, nullptr);
            EXPECT_EQ(picker->choice(), (admin::PeriodChoice{admin::PeriodKindChoice::Day, 4}));
            auto buttons = named(*picker, "ptype")->findChildren<QAbstractButton*>();
            // Checked before a button is taken by its index, so that a changed group stops the
            // test here.
            ASSERT_EQ(buttons.size(), 4);
            buttons[1]->click();  // "Месяц" offers no sub-choice 4
            EXPECT_EQ(picker->choice(), (admin::PeriodChoice{admin::PeriodKindChoice::Month, 1}));
            EXPECT_EQ(picker->start_date, day(2024, 5, 1));
            EXPECT_EQ(picker->end_date, day(2024, 5, 31));
            hotKey(*picker, *named(*picker, "period"), Qt::Key_Escape);
        });
    EXPECT_FALSE(isOpen("get_dper"));
    EXPECT_EQ(fields->range.start_date(), Value(day(2024, 5, 1)));
    EXPECT_EQ(fields->range.end_date(), Value(day(2024, 5, 15)));
}

// Return stores the edit and hands back the new text, while closing the window hands back the
// value given. The text prompt with 1 uses the box retval2, and the number prompt with 2 uses
// retval1.
TEST_F(DeskForms, TheValuePromptHandsBackWhatWasStoredAndHasNoCancel) {
    auto* prompt = call<admin::get_valu>("get_valu", {Value("старое"), Value(1)});
    ASSERT_NE(prompt, nullptr);
    auto& box = *qobject_cast<QLineEdit*>(named(*prompt, "retval2"));
    EXPECT_EQ(box.text(), "старое");
    // Selecting everything first makes the typed text replace the old value instead of being added
    // to it.
    box.selectAll();
    type(box, "новое");
    press(box, Qt::Key_Return);
    EXPECT_FALSE(isOpen("get_valu"));
    EXPECT_EQ(handed, Value("новое"));

    prompt = call<admin::get_valu>("get_valu", {number("1.500"), Value(2)});
    ASSERT_NE(prompt, nullptr);
    auto& narrow = *qobject_cast<QLineEdit*>(named(*prompt, "retval1"));
    narrow.selectAll();
    type(narrow, "2,25");
    prompt->close();  // the close box: no edit was stored, so the value given comes back
    EXPECT_FALSE(isOpen("get_valu"));
    EXPECT_EQ(handed, number("1.500"));
}

// Esc goes through the same hot key path that closes the calculator and the calendar, but here the
// window must still be open afterwards. Only the click on OK closes it.
TEST_F(DeskForms, TheAboutWindowKeepsEscAndClosesThroughItsButton) {
    auto* about = call<admin::myinfo>("myinfo", {Value("Платежные поручения")});
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "О программе Платежные поручения");
    hotKey(*about, *about, Qt::Key_Escape);
    EXPECT_TRUE(isOpen("myinfo"));
    for (QPushButton* button : about->findChildren<QPushButton*>())
        if (button->text() == "OK") button->click();
    EXPECT_FALSE(isOpen("myinfo"));
}

}  // namespace
}  // namespace plat::fwtest
