// The calculator's line: exact values, "?" for anything that is no
// expression, and no line too long or too deep.
#include "admin/desk/arithmetic.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace plat::admin {
namespace {

struct Case {
    const char* line;
    const char* shown;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << '"' << c.line << '"';
}

class CalculatorLine : public ::testing::TestWithParam<Case> {};

TEST_P(CalculatorLine, ShowsItsValueOrAQuestionMark) {
    EXPECT_EQ(resultText(GetParam().line), GetParam().shown) << "line: " << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CalculatorLine,
    ::testing::Values(
        // exact decimals and the order of operations
        Case{"0.1+0.2", "0.3"}, Case{"2+3*4", "14"}, Case{"(2+3)*4", "20"}, Case{"10-4-3", "3"},
        Case{"100/10/5", "2"}, Case{"1/3", "0.3333333333333333"}, Case{"12.5*2", "25"},
        Case{"1.10*3", "3.3"},
        // numbers, signs and blanks
        Case{"-(1.5)", "-1.5"}, Case{".5+5.", "5.5"}, Case{" 2 *  -3 ", "-6"}, Case{"+4", "4"},
        Case{"2--3", "5"}, Case{"-(-(2))", "2"}, Case{"-2*3", "-6"},
        // not expressions
        Case{"1/0", "?"}, Case{"2+", "?"}, Case{"1,5", "?"}, Case{"(2", "?"}, Case{"", "?"},
        Case{"   ", "?"}, Case{"2)", "?"}, Case{"()", "?"}, Case{"1.2.3", "?"}, Case{".", "?"},
        Case{"--2", "?"}, Case{"2 3", "?"}, Case{"2*/3", "?"}, Case{"2(3)", "?"}, Case{"1e3", "?"},
        Case{"(1)(2)", "?"}, Case{"5/(2-2)", "?"},
        // beyond what a decimal holds: "?", never a crash
        Case{"99999999999999999999*99999999999999999999", "?"}));

TEST(CalculatorLine, ALargeQuotientKeepsTheDigitsThatFit) {
    // 29 digits before the point leave room for 7 of the 36 after it
    EXPECT_EQ(resultText("100000000000000000000000000000/3"),
              "33333333333333333333333333333.3333333");
}

TEST(CalculatorLine, AnyDepthOfBracketsAndAnyLengthGivesAnAnswer) {
    const int depth = 200000;
    const std::string deep = std::string(depth, '(') + "7" + std::string(depth, ')');
    EXPECT_EQ(resultText(deep), "7");
    EXPECT_EQ(resultText(deep + ")"), "?");
    EXPECT_EQ(resultText(std::string(depth, '(') + "7"), "?");

    std::string signs;
    for (int i = 0; i < depth; ++i) signs += "-(";
    EXPECT_EQ(resultText(signs + "1" + std::string(depth, ')')), "1");  // an even count

    std::string sum = "0";
    for (int i = 0; i < depth; ++i) sum += "+0.1";
    EXPECT_EQ(resultText(sum), "20000");
}

}  // namespace
}  // namespace plat::admin
