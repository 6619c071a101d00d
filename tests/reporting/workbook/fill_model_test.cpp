/*
 * Checks how a grid of values and formulas becomes a short list of sheet operations: one block
 * with the values, then one formula call for each column that has formulas.
 */
#include "reporting/workbook/fill_model.h"

#include <gtest/gtest.h>

namespace plat::reporting::workbook::testing {
namespace {

TEST(CellModelTest, OneValueBlockAndOneFormulaCallPerColumn) {
    // Column 1: numbers with a total between them; column 2: texts with a
    // count between them; column 3: values only.
    CellModel model(1, 3, 4, 3);
    // The model covers sheet rows 3 to 6 and three columns, and cells are addressed by their sheet
    // row, not by an offset.
    model.setValue(3, 1, 10.5);
    model.setFormula(4, 1, "=SUBTOTAL(9,A3:A3)");
    model.setValue(5, 1, 2.0);
    model.setFormula(6, 1, "=SUBTOTAL(9,A5:A5)");
    model.setValue(3, 2, std::string("00123"));
    model.setFormula(4, 2, "=SUBTOTAL(3,B3:B3)");
    model.setValue(5, 2, std::string("=1+2"));
    model.setFormula(6, 2, "=SUBTOTAL(3,B5:B5)");
    model.setValue(3, 3, std::string("x"));

    sheets::Script script;
    model.emit(script);
    // One value block and two formula calls: column 3 has no formula and adds none.
    ASSERT_EQ(script.size(), 3u);
    const auto& block = std::get<sheets::op::SetValues>(script[0]);
    EXPECT_EQ(block.top, 3);
    ASSERT_EQ(block.values.size(), 4u);
    EXPECT_EQ(block.values[2][1], sheets::Cell{std::string("=1+2")}) << "a text stays a value";

    // The call spans rows 4 to 6. The 10.5 in row 3 lies above the first formula, so the value
    // block alone carries it, while the 2 in row 5 is repeated as a constant.
    const auto& numbers = std::get<sheets::op::SetFormulas>(script[1]);
    EXPECT_EQ(numbers.top, 4) << "from the first formula";
    EXPECT_EQ(numbers.formulas,
              (std::vector<std::string>{"=SUBTOTAL(9,A3:A3)", "2", "=SUBTOTAL(9,A5:A5)"}))
        << "the numbers between go along as constants, so the column is one call";
    const auto& texts = std::get<sheets::op::SetFormulas>(script[2]);
    EXPECT_EQ(texts.top, 4);
    EXPECT_EQ(texts.formulas,
              (std::vector<std::string>{"=SUBTOTAL(3,B3:B3)", "", "=SUBTOTAL(3,B5:B5)"}))
        << "texts never pass through the formula call";
}

}  // namespace
}  // namespace plat::reporting::workbook::testing
