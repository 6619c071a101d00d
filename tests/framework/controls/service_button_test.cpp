// The "..." button beside a number box: the calculator runs modally, its
// answer is written only when it is a number that fits and the box is still
// there, and Shift+Down in the box presses the button.

#include "framework/controls/service_button.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "framework/controls/fake_picker.h"
#include "framework/controls/fake_record.h"
#include "framework/controls/field_boxes.h"
#include "framework/controls/with_qt.h"
#include "framework/support/answering_interaction.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"

namespace plat::framework {
namespace {

using values::Decimal;
using values::Value;

// One box with its button, on a record that starts at 10. Pickers plays the calculator: answer()
// sets what it gives back, and opened collects the values it was opened with.
class ServiceButton : public ::testing::Test, public fwtest::WithQt {
protected:
    ServiceButton() {
        record.add("summa", tables::dbf::FieldType::Numeric, 7, 2, Decimal(10));
        record.show();
    }

    fwtest::AnsweringInteraction ui;
    fwtest::Pickers pickers;
    fwtest::FakeRecord record;
    NumberBox summa{{record, record}, "summa"};
    srvbut button{record, &summa, &summa};
};

TEST_F(ServiceButton, TheCalculatorsNumberIsWrittenAndTheBoxFocused) {
    pickers.answer("calcul", Value(Decimal::parse("7.5").value()));
    button.choose();
    ASSERT_EQ(pickers.opened.size(), 2u);
    EXPECT_EQ(pickers.opened[0], Value(Decimal::parse("10.00").value()));
    EXPECT_EQ(pickers.opened[1], Value(true));
    EXPECT_EQ(record.boundValue("summa"), Value(Decimal::parse("7.50").value()));
    EXPECT_EQ(summa.text(), "7.50");
    EXPECT_EQ(record.focusWidget(), &summa);
}

TEST_F(ServiceButton, ACancelledCalculatorLeavesTheFieldAsItWas) {
    pickers.answer("calcul", false);
    // The 42 is typed and the box is not left, so the button has to take up the pending text
    // before opening. Cancelling then drops only the calculator's answer; the 42 stays written.
    fwtest::type(summa, "42");
    button.choose();
    EXPECT_EQ(pickers.opened[0], Value(Decimal(42))) << "it starts from what was typed";
    EXPECT_EQ(summa.text(), "42.00");
    EXPECT_EQ(record.boundValue("summa"), Value(Decimal::parse("42.00").value()));
}

TEST_F(ServiceButton, ANumberTooWideForTheFieldLeavesItAsItWas) {
    // The field has room for four digits before the point, so the answer is refused as the same
    // typing would be, with the message in the status bar.
    pickers.answer("calcul", Value(Decimal(123456)));
    button.choose();
    EXPECT_EQ(summa.text(), "10.00");
    EXPECT_EQ(record.boundValue("summa"), Value(Decimal(10)));
    EXPECT_NE(ui.statusText.find("«summa»"), std::string::npos) << ui.statusText;
}

TEST_F(ServiceButton, ACalculatorAlreadyOpenFromTheMenuIsNotTakenOver) {
    pickers.answer("calcul", Value(Decimal(99)));
    ASSERT_NE(pickers.registry().ShowForm("calcul"), nullptr);  // the user's own sums
    pickers.opened.clear();
    button.choose();
    EXPECT_EQ(ui.alerts, std::vector<std::string>{"Форма уже открыта !!!"});
    // The open calculator would answer 99, so the 10 still in the record shows that the button
    // took nothing from it.
    EXPECT_EQ(record.boundValue("summa"), Value(Decimal(10)));
}

TEST_F(ServiceButton, ShiftDownInTheBoxPressesTheButton) {
    pickers.answer("calcul", Value(Decimal(3)));
    EXPECT_EQ(button.toolTip(), "Калькулятор (Shift+Down)");
    // The flag has to stop the key as well as the mouse: the key goes to the box, which is not
    // disabled itself.
    button.is_enabled = false;  // the screen refuses it
    fwtest::press(summa, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(pickers.opened.empty());
    button.is_enabled = true;
    fwtest::press(summa, Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(pickers.opened.size(), 2u);
    EXPECT_EQ(record.boundValue("summa"), Value(Decimal::parse("3.00").value()));
}

TEST_F(ServiceButton, TheCalculatorRunsModally) {
    pickers.answer("calcul", false);
    bool modal = false;
    // The queued call runs in the event loop that turns while the picker is open. Capturing modal
    // by reference holds because choose() does not return before the picker has answered.
    pickers.whenOpened = [&modal] {
        // Looked at once the picker is up, before it answers.
        QMetaObject::invokeMethod(
            qApp, [&modal] { modal = QApplication::activeModalWidget() != nullptr; },
            Qt::QueuedConnection);
    };
    button.choose();
    EXPECT_TRUE(modal);
}

TEST_F(ServiceButton, AFormThatClosesWhileTheCalculatorIsOpenIsLeftAlone) {
    // An edit form's box and button; the form goes while the picker is open.
    struct Card {
        // The box stands on the card but writes to the fixture's record, which outlives the card
        // and can be examined after it.
        explicit Card(fwtest::FakeRecord& record) : summa({box, record}, "summa") {}
        QWidget box;
        NumberBox summa;
        srvbut button{box, &summa, &summa};
    };
    auto card = std::make_unique<Card>(record);
    card->box.show();
    pickers.answer("calcul", Value(Decimal(5)));
    // This destroys the button while its own choose() is still running, so once the picker
    // returns, choose() may not touch the button or the box without knowing that they still exist.
    pickers.whenOpened = [&card] { card.reset(); };
    const int writes = record.writes;
    card->button.choose();
    EXPECT_EQ(record.writes, writes);
    EXPECT_EQ(record.boundValue("summa"), Value(Decimal(10)));
}

TEST_F(ServiceButton, AMissingCalculatorIsNamedInTheStatusBar) {
    // No answer was set in this test, so there is no form of that name to open.
    button.choose();
    EXPECT_NE(ui.statusText.find("calcul"), std::string::npos) << ui.statusText;
    EXPECT_EQ(summa.text(), "10.00");
}

}  // namespace
}  // namespace plat::framework
