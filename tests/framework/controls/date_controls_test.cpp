// The one-date and date-range controls with their "..." buttons and keys.

#include "framework/controls/date_controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMimeData>

#include "framework/controls/fake_picker.h"
#include "framework/controls/fake_record.h"
#include "framework/controls/with_qt.h"
#include "framework/support/answering_interaction.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"

namespace plat::framework {
namespace {

using fwtest::press;
using values::Date;
using values::DateTime;
using values::Value;

// The result of fromYmd is dereferenced without a check, so the three numbers must form a real
// date.
Date day(int y, int m, int d) {
    return *Date::fromYmd(y, m, d);
}

// Bases are built before members, so WithQt is ready before the form widget. The controls are
// locals of the tests and are destroyed before the form they sit on.
class DateControls : public ::testing::Test, public fwtest::WithQt {
protected:
    fwtest::AnsweringInteraction ui;
    fwtest::Pickers pickers;
    QWidget form;
};

// The same DateTime, 31.12.2005 23:59, goes into both controls: the period cuts it to the day, the
// single date hands it back with its time.
TEST_F(DateControls, APeriodKeepsTheDayOfADateTimeAndADateControlTheWhole) {
    period range(form);
    data one(form);
    const DateTime evening = *DateTime::fromParts(2005, 12, 31, 23, 59, 0);
    range.set_start_date(evening);
    one.set_end_date(evening);
    EXPECT_EQ(range.start_date(), Value(day(2005, 12, 31)));
    EXPECT_EQ(one.end_date(), Value(evening));
    form.show();
    EXPECT_EQ(range.start__date.text(), "31.12.05");
}

TEST_F(DateControls, ShiftDownOpensTheCalendarAndItsDayIsWritten) {
    pickers.answer("calendar", day(2026, 3, 20));
    period range(form);
    range.set_start_date(day(2026, 3, 15));
    form.show();
    press(range.start__date, Qt::Key_Down, Qt::ShiftModifier);
    // Checked before the indexing below; with no picker opened the vector would be empty.
    ASSERT_EQ(pickers.opened.size(), 2u);
    EXPECT_EQ(pickers.opened[0], Value(day(2026, 3, 15)));
    EXPECT_EQ(pickers.opened[1], Value(true)) << "opened from a form's field";
    EXPECT_EQ(range.start_date(), Value(day(2026, 3, 20)));
    EXPECT_EQ(range.start__date.text(), "20.03.26");
    // Closing the calendar must bring the focus back to the field it was opened from.
    EXPECT_EQ(form.focusWidget(), &range.start__date);
}

TEST_F(DateControls, AltDownOpensThePeriodPickerWhichFindsItsPeriod) {
    period range(form);
    range.set_end_date(day(2026, 1, 31));
    form.show();
    period* target = nullptr;
    pickers.answer("get_dper", true);
    // The target is read while the picker opens, because picking() is null again once it has
    // closed. The hook may be set after answer(), as the registered factory reads whenOpened when
    // it makes the form.
    pickers.whenOpened = [&] { target = period::picking(); };
    press(range.end__date, Qt::Key_Down, Qt::AltModifier);
    ASSERT_EQ(pickers.opened.size(), 2u);
    // The picker gets both dates of the period; the start was not set, so it goes as an empty
    // Date.
    EXPECT_EQ(pickers.opened[0], Value(Date()));
    EXPECT_EQ(pickers.opened[1], Value(day(2026, 1, 31)));
    EXPECT_EQ(target, &range) << "the picker's way to the control it fills";
    EXPECT_EQ(period::picking(), nullptr);
}

TEST_F(DateControls, TheDateControlsCalendarFillsItsField) {
    pickers.answer("calendar", day(2026, 5, 9));
    data one(form);
    form.show();
    press(one.end__date, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(one.end_date(), Value(day(2026, 5, 9)));
}

// The calendar answers false, which is not a date, so the field keeps 15.03.2026 and is not
// emptied.
TEST_F(DateControls, ACalendarThatHandsBackNoDateLeavesTheField) {
    pickers.answer("calendar", false);
    period range(form);
    range.set_start_date(day(2026, 3, 15));
    form.show();
    press(range.start__date, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(range.start_date(), Value(day(2026, 3, 15)));
}

TEST_F(DateControls, ADisabledFieldOpensNothing) {
    pickers.answer("calendar", day(2026, 3, 20));
    period range(form);
    form.show();
    range.show_control(1, false);
    EXPECT_FALSE(range.Srvbut1.is_enabled) << "the picker needs both fields";
    // Calls the button's action directly, without a click or key, so the refusal has to come from
    // the action itself.
    range.Srvbut2.choose();
    EXPECT_TRUE(pickers.opened.empty());
    range.show_control(1, true);
    EXPECT_TRUE(range.Srvbut1.is_enabled);
}

TEST_F(DateControls, FieldsSwitchedOnWhileThePeriodIsDisabledKeepThePicker) {
    pickers.answer("get_dper", false);
    period range(form);
    form.show();
    // Qt reports the children of a disabled widget as disabled whatever their own setting. The
    // picker's flag must therefore follow the fields' own switches, or switching field 1 off and
    // on here would leave the picker off after the period is enabled again.
    range.setEnabled(false);
    range.show_control(1, false);
    range.show_control(1, true);
    EXPECT_TRUE(range.Srvbut1.is_enabled);
    range.setEnabled(true);
    press(range.end__date, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(pickers.opened.size(), 2u) << "the picker opened";
}

// The caller owns the returned object. It carries the period's address as decimal digits, which
// has a meaning only in this process and while the source exists.
QMimeData* dragOf(period& source) {
    // What the period's own drag carries.
    auto* mime = new QMimeData;
    mime->setData("application/x-plat-period",
                  QByteArray::number(reinterpret_cast<quintptr>(&source)));
    return mime;
}

// Sends the drop even when the enter event was refused, so the drop handler is tested by itself
// too. The result tells whether the enter was accepted. The events hold a plain pointer to the
// data, which therefore lives to the end of the function.
bool drop(period& target, period& source) {
    std::unique_ptr<QMimeData> mime(dragOf(source));
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDropEvent dropped(QPointF(2, 2), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &dropped);
    return enter.isAccepted();
}

TEST_F(DateControls, OnePeriodDroppedOnAnotherGivesItsDates) {
    period from(form), to(form);
    // A g_period beside two plain periods: dates pass between controls of the same class, so drops
    // between filter and from are refused in both directions.
    g_period filter(form);
    from.set_start_date(day(2026, 1, 1));
    from.set_end_date(day(2026, 3, 31));
    EXPECT_TRUE(drop(to, from));
    EXPECT_EQ(to.start_date(), Value(day(2026, 1, 1)));
    EXPECT_EQ(to.end_date(), Value(day(2026, 3, 31)));

    EXPECT_FALSE(drop(filter, from)) << "another class";
    EXPECT_EQ(filter.start_date(), Value(Date()));
    EXPECT_FALSE(drop(from, filter));
    // An accepted drop would have replaced this date with the empty one of filter.
    EXPECT_EQ(from.start_date(), Value(day(2026, 1, 1)));
    EXPECT_FALSE(drop(from, from)) << "onto itself";
}

// The buttons beside the fields stay out of the Tab chain, so one Tab leads from the first date to
// the second.
TEST_F(DateControls, TabGoesFromDateToDateOverTheButtons) {
    period range(form);
    form.show();
    press(range.start__date, Qt::Key_Tab);
    EXPECT_EQ(form.focusWidget(), &range.end__date);
}

TEST_F(DateControls, AnImpossibleDayNamesItsFieldInRussian) {
    period range(form);
    form.show();
    // No month has a day 35, so the two digits are enough for the message, which names the field
    // by its description.
    fwtest::type(range.start__date, "35");
    EXPECT_EQ(ui.statusText, "Такой даты нет: поле «Начальная дата периода»");
}

TEST_F(DateControls, TheFilterPeriodCarriesItsLabels) {
    g_period filter(form);
    form.show();
    // The labels are looked up by object name, so renaming them in the control breaks this lookup.
    auto* from = form.findChild<QLabel*>("_label1");
    auto* to = form.findChild<QLabel*>("_label2");
    ASSERT_TRUE(from && to);
    EXPECT_EQ(from->text(), "с");
    EXPECT_EQ(to->text(), "по");
    // each label keeps clear of the box it names
    EXPECT_LT(from->geometry().right() + 1, filter.start__date.geometry().left());
    // right() is the last column inside the label. For a label at 0 with width 10 it is 9, the sum
    // is 10, and the box must start at 11 or later, leaving at least one free column.
    EXPECT_LT(to->geometry().right() + 1, filter.end__date.geometry().left());
    EXPECT_FALSE(filter._textb2.isEnabled());
}

}  // namespace
}  // namespace plat::framework
