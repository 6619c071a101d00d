// Errors of every stage: their kind, their Russian message and the character
// position of what caused them.

#include <gtest/gtest.h>

#include "fixture_names.h"

namespace plat::expr {
namespace {

// Runs each bad expression through parsing, compiling and evaluation, and checks that it fails in
// the expected step with the expected class, position and message. The test moves a local stage
// marker forward just before each step, so its value in the catch block tells which step threw.
// Three tables feed the one test body, one table for each stage. A separate test covers the demand
// for a logical result, which belongs to test() and not to evaluate().
enum class Stage { Parse, Compile, Eval };

// Positions count from 1 and in characters, not bytes: in "'Ёлка' + @" the literal takes 1 to 6,
// the plus is 8 and the bad sign is 10.
struct Case {
    std::string text;
    Stage stage;
    int position;
    std::string message;
};

// GoogleTest prints parameters through this overload. The cut matters because some texts run to
// thousands of characters.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.text.substr(0, 60);
}

class Errors : public ::testing::TestWithParam<Case> {};

TEST_P(Errors, NameTheirCauseAndPosition) {
    const Case& c = GetParam();
    testing::FixtureNames names;
    Stage stage = Stage::Parse;
    try {
        Expression e = Expression::parse(c.text);
        stage = Stage::Compile;
        Program p = e.compile(names);
        stage = Stage::Eval;
        p.evaluate();
        FAIL() << "no error for " << c.text;
    } catch (const ExprError& e) {
        // The marker shows where the error was thrown and the casts below show its class; both
        // must agree with the table.
        EXPECT_EQ(stage, c.stage);
        EXPECT_EQ(e.position(), c.position);
        EXPECT_EQ(std::string(e.what()), c.message);
        switch (c.stage) {
            case Stage::Parse:
                EXPECT_NE(dynamic_cast<const ParseError*>(&e), nullptr);
                break;
            case Stage::Compile:
                EXPECT_NE(dynamic_cast<const CompileError*>(&e), nullptr);
                break;
            case Stage::Eval:
                EXPECT_NE(dynamic_cast<const EvalError*>(&e), nullptr);
                break;
        }
    }
}

// Gives an empty string when n is zero or negative.
std::string repeated(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// An unexpected end is reported one past the last character, so "1 +" gives 4, while an unclosed
// string or date points at its opening sign. The 300 brackets fail at the 201st. In the chain of
// "+1" the k-th plus stands at 2k, so position 400 is the 200th plus. The 8001 blanks are called
// too long and not empty, so the length check must win over the one for emptiness.
INSTANTIATE_TEST_SUITE_P(
    Parse, Errors,
    ::testing::Values(
        Case{"", Stage::Parse, 1, "Пустое выражение"},
        Case{"   ", Stage::Parse, 1, "Пустое выражение"},
        Case{"1 +", Stage::Parse, 4, "Неожиданный конец выражения"},
        Case{"(1 + 2", Stage::Parse, 7, "Неожиданный конец выражения"},
        Case{"(1 + 2 3", Stage::Parse, 8, "Не хватает закрывающей скобки"},
        Case{"1 2", Stage::Parse, 3, "Синтаксическая ошибка"},
        Case{"1 +* 2", Stage::Parse, 4, "Синтаксическая ошибка"},
        Case{"UPPER('a',)", Stage::Parse, 11, "Синтаксическая ошибка"},
        Case{"postav.", Stage::Parse, 8, "Неожиданный конец выражения"},
        Case{"'abc", Stage::Parse, 1, "Не закрыта строка"},
        Case{"1 + [abc", Stage::Parse, 5, "Не закрыта строка"},
        Case{"{31.02.2005}", Stage::Parse, 1, "Неверная дата"},
        Case{"{^2005-13-01}", Stage::Parse, 1, "Неверная дата"},
        Case{"{^2005-03-15", Stage::Parse, 1, "Неверная дата"},
        Case{"'Ёлка' + @", Stage::Parse, 10, "Недопустимый символ"},
        Case{"1" + repeated("0", 40), Stage::Parse, 1, "Неверное число"},
        Case{repeated("(", 300) + "1" + repeated(")", 300), Stage::Parse, 201,
             "Слишком сложное выражение"},
        Case{"1" + repeated("+1", 300), Stage::Parse, 400, "Слишком сложное выражение"},
        Case{repeated("-", 300) + "1", Stage::Parse, 201, "Слишком сложное выражение"},
        Case{repeated(" ", 8001), Stage::Parse, 8001, "Слишком длинное выражение"}));

// Names come back in capitals with their alias, and the position is where the whole name starts.
// The number of arguments is checked here, before anything is evaluated. The INLIST call has 1 +
// 25 = 26 arguments, one more than the longest call that the evaluation tests accept.
INSTANTIATE_TEST_SUITE_P(
    Compile, Errors,
    ::testing::Values(
        Case{"nosuch + 1", Stage::Compile, 1, "Неизвестное имя: NOSUCH"},
        Case{"1 + Postav.nosuch", Stage::Compile, 5, "Неизвестное имя: POSTAV.NOSUCH"},
        Case{"1 + nofunc(1)", Stage::Compile, 5, "Неизвестная функция: NOFUNC"},
        Case{"this.itog('a')", Stage::Compile, 1, "Неизвестная функция: THIS.ITOG"},
        Case{"UPPER()", Stage::Compile, 1, "Неверное число аргументов функции UPPER"},
        Case{"'x' + left('a')", Stage::Compile, 7, "Неверное число аргументов функции LEFT"},
        Case{"INLIST(1" + repeated(",1", 25) + ")", Stage::Compile, 1,
             "Неверное число аргументов функции INLIST"}));

// These texts must parse and compile, since types and values are checked only when the program
// runs. An operator's error points at the operator, a function's error at the name of the call. In
// the nested case that is the inner REPLICATE at 5, whose result would be 1000 * 1001 = 1001000
// characters.
INSTANTIATE_TEST_SUITE_P(
    Eval, Errors,
    ::testing::Values(
        Case{"1 + 'a'", Stage::Eval, 3, "Несовместимые типы данных"},
        Case{"'Ёлка' = 1", Stage::Eval, 8, "Несовместимые типы данных"},
        Case{"postav.name * 2", Stage::Eval, 13, "Несовместимые типы данных"},
        Case{"{^2005-03-15} + {^2005-03-15}", Stage::Eval, 15, "Несовместимые типы данных"},
        Case{".T. .and. 1", Stage::Eval, 5, "Несовместимые типы данных"},
        Case{"1 .or. .F.", Stage::Eval, 3, "Несовместимые типы данных"},
        Case{"-'a'", Stage::Eval, 1, "Несовместимые типы данных"},
        Case{"1 $ 'a'", Stage::Eval, 3, "Несовместимые типы данных"},
        Case{"1 / 0", Stage::Eval, 3, "Деление на ноль"},
        Case{"5 % 0", Stage::Eval, 3, "Деление на ноль"},
        Case{"10 ^ 400", Stage::Eval, 4, "Числовое переполнение"},
        Case{"{^9999-12-31} + 1", Stage::Eval, 15, "Числовое переполнение"},
        Case{"UPPER(1)", Stage::Eval, 1, "Неверный тип аргумента"},
        Case{"IIF(1, 2, 3)", Stage::Eval, 1, "Неверный тип аргумента"},
        Case{"SUBSTR('abc', 0)", Stage::Eval, 1, "Неверное значение аргумента"},
        Case{"SPACE(-1)", Stage::Eval, 1, "Неверное значение аргумента"},
        Case{"CHR(256)", Stage::Eval, 1, "Неверное значение аргумента"},
        Case{"DATE(2005, 2, 30)", Stage::Eval, 1, "Неверное значение аргумента"},
        Case{"SPACE(2000000)", Stage::Eval, 1, "Слишком длинная строка"},
        Case{"LEN(REPLICATE(SPACE(1000), 1001))", Stage::Eval, 5, "Слишком длинная строка"},
        Case{"MAX(1, 'a')", Stage::Eval, 1, "Несовместимые типы данных"},
        Case{"INLIST(1, 'a')", Stage::Eval, 1, "Несовместимые типы данных"}));

TEST(Test, RefusesAResultThatIsNotLogical) {
    // The sum itself is valid and needs no names, so the error can come only from asking for a
    // logical result.
    Program p = compile("1 + 1", NoNames());
    try {
        p.test();
        FAIL();
    } catch (const EvalError& e) {
        EXPECT_STREQ(e.what(), "Выражение должно быть логического типа");
    }
}

}  // namespace
}  // namespace plat::expr
