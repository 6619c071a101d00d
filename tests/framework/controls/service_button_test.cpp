// The "..." button beside a number box: the calculator's answer is written
// only when it is a number that fits.

#include "framework/controls/service_button.h"

#include <gtest/gtest.h>

#include "framework/controls/fake_picker.h"
#include "framework/controls/fake_record.h"
#include "framework/controls/field_boxes.h"
#include "framework/controls/typing.h"
#include "framework/support/answering_interaction.h"
#include "framework/support/qt_app.h"

namespace plat::framework {
namespace {

using values::Decimal;
using values::Value;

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
    fwtest::typeText(summa, "42");
    button.choose();
    EXPECT_EQ(pickers.opened[0], Value(Decimal(42))) << "it starts from what was typed";
    EXPECT_EQ(summa.text(), "42.00");
    EXPECT_EQ(record.boundValue("summa"), Value(Decimal::parse("42.00").value()));
}

TEST_F(ServiceButton, ANumberTooWideForTheFieldLeavesItAsItWas) {
    pickers.answer("calcul", Value(Decimal(123456)));
    button.choose();
    EXPECT_EQ(summa.text(), "10.00");
    EXPECT_EQ(record.boundValue("summa"), Value(Decimal(10)));
    EXPECT_NE(ui.statusText.find("«summa»"), std::string::npos) << ui.statusText;
}

TEST_F(ServiceButton, AMissingCalculatorIsNamedInTheStatusBar) {
    button.choose();
    EXPECT_NE(ui.statusText.find("calcul"), std::string::npos) << ui.statusText;
    EXPECT_EQ(summa.text(), "10.00");
}

}  // namespace
}  // namespace plat::framework
