/*
 * Runs fitValue over a table of value and target field pairs and checks both parts of its result:
 * the value left to store and the loss flag. The two are independent: a cut or rounded value is
 * still stored but counts as a loss, while an empty input gives nothing and loses nothing.
 */
#include "core/upkeep/record_fit.h"

#include <gtest/gtest.h>

namespace plat::core {
namespace {

using tables::dbf::Field;
using tables::dbf::FieldType;
using values::Decimal;
using values::Value;

struct FitCase {
    Value value;
    Field target;
    std::optional<std::string> shown;  // nullopt: left empty
    bool lost;
};

Field field(FieldType type, int width, int decimals = 0) {
    return Field{{"F", type, width, decimals}};
}

class FitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTest, FitsOrReportsTheLoss) {
    const FitCase& c = GetParam();
    FittedValue fitted = fitValue(c.value, c.target);
    EXPECT_EQ(fitted.lost, c.lost);
    // Must be fatal: the next step dereferences fitted.value, which is empty where the case
    // expects nothing.
    ASSERT_EQ(fitted.value.has_value(), c.shown.has_value());
    if (c.shown) {
        EXPECT_EQ(fitted.value->isText() ? fitted.value->text() : fitted.value->toDisplay(),
                  *c.shown);
    }
}

// Trailing blanks may go without a loss, a letter may not. -1234 takes five characters with its
// sign, so width 4 stores nothing. With one decimal 1.25 becomes 1.3 and is lost, but 1.50 drops a
// mere zero. 3000000000 exceeds 2147483647, the largest 4-byte signed integer.
INSTANTIATE_TEST_SUITE_P(
    Values, FitTest,
    ::testing::Values(
        FitCase{Value("Иванов"), field(FieldType::Character, 20), "Иванов", false},
        FitCase{Value("Иванов   "), field(FieldType::Character, 6), "Иванов", false},
        FitCase{Value("Иванова"), field(FieldType::Character, 6), "Иванов", true},
        FitCase{Value(Decimal(12345)), field(FieldType::Numeric, 5), "12345", false},
        FitCase{Value(Decimal(123456)), field(FieldType::Numeric, 5), std::nullopt, true},
        FitCase{Value(Decimal(-1234)), field(FieldType::Numeric, 4), std::nullopt, true},
        FitCase{Value(Decimal::parse("1.25").value()), field(FieldType::Numeric, 6, 1), "1.3",
                true},
        FitCase{Value(Decimal::parse("1.50").value()), field(FieldType::Numeric, 6, 1), "1.5",
                false},
        FitCase{Value(Decimal(5)), field(FieldType::Character, 3), "5", false},
        FitCase{Value(" 42 "), field(FieldType::Numeric, 5), "42", false},
        FitCase{Value("нет"), field(FieldType::Numeric, 5), std::nullopt, true},
        FitCase{Value("вчера"), field(FieldType::Date, 8), std::nullopt, true},
        FitCase{Value(), field(FieldType::Numeric, 5), std::nullopt, false},
        FitCase{Value(Decimal(int64_t{3000000000})), field(FieldType::Integer, 4), std::nullopt,
                true}));

}  // namespace
}  // namespace plat::core
