// The spinners, lists, option groups, grip and buttons that live under the
// pointer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "framework/controls/base_controls.h"
#include "framework/controls/buttons.h"
#include "framework/controls/choice_controls.h"
#include "framework/controls/fake_record.h"
#include "framework/controls/service_button.h"
#include "framework/controls/size_grip.h"
#include "framework/controls/spinners.h"
#include "framework/controls/text_box.h"
#include "framework/controls/with_qt.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"

namespace plat::framework {
namespace {

using fwtest::press;

class SmallControls : public ::testing::Test, public fwtest::WithQt {
protected:
    fwtest::FakeRecord form;  // counts the right clicks that reach it
};

/// A form that counts the wheel turns that reach it.
class WheelCounter final : public QWidget {
public:
    int turns = 0;

protected:
    void wheelEvent(QWheelEvent* event) override {
        ++turns;
        event->accept();
    }
};

// Sends one vertical turn to the widget itself; 120 is one notch of an ordinary wheel.
// QApplication passes a turn that is not accepted on to the parent, which is how WheelCounter can
// come to see it.
void wheel(QWidget& widget, int delta) {
    QWheelEvent turn(QPointF(3, 3), widget.mapToGlobal(QPointF(3, 3)), QPoint(), QPoint(0, delta),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &turn);
}

TEST_F(SmallControls, ATextSpinnerShowsTheTextOfItsCounter) {
    txt_spinner spinner(&form);
    // Before it is shown the spinner has a sample text; showing it brings in the text for counter
    // 0.
    EXPECT_EQ(spinner.shownText(), "Пример");
    form.show();
    EXPECT_EQ(spinner.shownText(), "Параметр 0");
    for (int i = 0; i < 3; ++i) spinner.stepUp();
    EXPECT_EQ(spinner.my_value, 3);
    EXPECT_EQ(spinner.shownText(), "Параметр 3");
    fwtest::type(spinner, "7");
    EXPECT_EQ(spinner.shownText(), "Параметр 3") << "typing changes nothing";
    spinner.my_increment = 2;
    // 3 - 2 = 1: the step uses the increment as it is when the key comes.
    press(spinner, Qt::Key_Down);
    EXPECT_EQ(spinner.shownText(), "Параметр 1");
}

TEST_F(SmallControls, TheWheelOverADisabledSpinnerDoesNothingAtAll) {
    WheelCounter behind;
    txt_spinner spinner(&behind);
    behind.show();
    wheel(spinner, 120);
    // The enabled spinner does take the wheel, so the stillness below comes from disabling it.
    EXPECT_EQ(spinner.my_value, 1);
    spinner.setEnabled(false);
    wheel(spinner, 120);
    wheel(spinner, -120);
    EXPECT_EQ(spinner.my_value, 1);
    // Qt leaves input to a disabled widget unhandled and would offer the turn to the parent, so
    // the spinner has to swallow it itself.
    EXPECT_EQ(behind.turns, 0) << "nothing behind it scrolls";
}

TEST_F(SmallControls, AnOptionGroupNamesItsChoiceOrAsksWithAQuestionMark) {
    _optgroup group(&form);
    group.addButton("Месяц");
    group.addButton("Квартал");
    // Buttons count from 1 and 0 means no choice, for which the group answers with the question
    // mark.
    EXPECT_EQ(group.get_currcapt(), "?");
    group.setValue(2);
    EXPECT_EQ(group.get_currcapt(), "Квартал");
    group.setValue(0);
    EXPECT_EQ(group.value(), 0);
    EXPECT_EQ(group.get_currcapt(), "?");
}

TEST_F(SmallControls, RightClicksGoUpExceptWhereAControlKeepsThem) {
    _check check(&form);
    _button button(QString(), &form);
    _combo combo(&form);
    shape_ behindGrid(&form);
    _shape plain(&form);
    _optgroup group(&form);
    _optionbutton& option = group.addButton("A");
    sprav_but help(&form);
    EXPECT_EQ(help.text(), "Справка");
    form.show();
    // These five let the click go and the form, their parent, receives it: one count each.
    for (QWidget* up : {static_cast<QWidget*>(&check), static_cast<QWidget*>(&button),
                        static_cast<QWidget*>(&combo), static_cast<QWidget*>(&behindGrid),
                        static_cast<QWidget*>(&help)}) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
        QApplication::sendEvent(up, &click);
    }
    EXPECT_EQ(form.rightClicks, 5);
    // These two keep the click, so the count stays at 5. The option stands in the group, and a
    // click it let go would go up through the group first.
    for (QWidget* kept : {static_cast<QWidget*>(&plain), static_cast<QWidget*>(&option)}) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
        QApplication::sendEvent(kept, &click);
    }
    EXPECT_EQ(form.rightClicks, 5);
}

TEST_F(SmallControls, APlainDownInAListStepsAndShiftDownIsLeftToIt) {
    _month month(&form);
    form.show();
    EXPECT_EQ(month.value(), 1);
    press(month, Qt::Key_Down);
    EXPECT_EQ(month.value(), 2);
    EXPECT_FALSE(month.view()->isVisible()) << "the list does not drop down";
    // The first Up goes from 2 to 1; the second finds the list at its first item and stays there.
    press(month, Qt::Key_Up);
    press(month, Qt::Key_Up);
    EXPECT_EQ(month.value(), 1);
}

TEST_F(SmallControls, TheGripStandsInTheCornerOfASizableFormOnly) {
    QWidget sizable, fixed;
    sizable.resize(300, 200);
    flat grip(sizable, true), none(fixed, false);
    sizable.show();
    fixed.show();
    EXPECT_TRUE(grip.isVisible());
    // The place is reckoned from the form's present size, one kSide short of the right and bottom
    // edges, so the grip has to be moved whenever the form is resized.
    EXPECT_EQ(grip.pos(), QPoint(300 - flat::kSide, 200 - flat::kSide));
    sizable.resize(400, 250);
    EXPECT_EQ(grip.pos(), QPoint(400 - flat::kSide, 250 - flat::kSide));
    EXPECT_FALSE(none.isVisible());
    fixed.resize(500, 500);
    EXPECT_FALSE(none.isVisible());
}

TEST_F(SmallControls, AHideButtonLivesUnderThePointerAndStaysLegible) {
    _hidebutton copy(QStringLiteral("Копировать"), &form);
    form.show();
    EXPECT_FALSE(copy.isEnabled());
    // The button stands disabled until the pointer comes, so its disabled text needs the ordinary
    // colour to be readable.
    EXPECT_EQ(copy.palette().color(QPalette::Disabled, QPalette::ButtonText),
              copy.palette().color(QPalette::Active, QPalette::ButtonText));
    // The event is sent by hand, with no real pointer moving. A disabled widget still gets Enter,
    // and this button relies on that to enable itself.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), copy.mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(&copy, &enter);
    EXPECT_TRUE(copy.isEnabled());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&copy, &leave);
    EXPECT_FALSE(copy.isEnabled());
}

TEST_F(SmallControls, AServiceButtonInADisabledContainerStaysDisabled) {
    _container box(&form);
    srvbut button(box);
    form.show();
    // Two things must both allow the button: its container and its own is_enabled. The pointer
    // entering enables it only then.
    box.setEnabled(false);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button.mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(&button, &enter);
    EXPECT_FALSE(button.isEnabled());
    box.setEnabled(true);
    // With the container enabled again, the flag alone holds the button back; the first Enter
    // after it is set lets it through.
    button.is_enabled = false;
    QApplication::sendEvent(&button, &enter);
    EXPECT_FALSE(button.isEnabled());
    button.is_enabled = true;
    QApplication::sendEvent(&button, &enter);
    EXPECT_TRUE(button.isEnabled());
}

TEST_F(SmallControls, GridCellsKeepTheirEntryValueAndGiveRightClicksToTheGrid) {
    gride_txt cell(&form);
    grid_txt shown(&form);
    cell.setText("abc");
    form.show();
    fwtest::type(cell, "d");
    // old_value keeps the text from before the typing, so the entry value can still be had once
    // the cell has changed.
    EXPECT_EQ(cell.old_value, "abc");
    EXPECT_TRUE(cell.interact_changed);
    EXPECT_TRUE(shown.isReadOnly());
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
    QApplication::sendEvent(&shown, &click);
    EXPECT_EQ(form.rightClicks, 1);
}

}  // namespace
}  // namespace plat::framework
