// Results of expressions over operators, names and functions.

#include <gtest/gtest.h>

#include "fixture_names.h"
#include "platform/os/clock.h"

namespace plat::expr {
namespace {

using testing::eval;
using testing::FixtureNames;
using values::Date;
using values::DateTime;
using values::Decimal;
using values::Value;

// Evaluates each expression against the fixture names and compares the result with a value built
// directly in C++. One parameterized test serves all the tables, which are grouped by operators,
// names, texts, numbers, logic and dates. The fixture puts a fixed clock in place around each
// test, so results that depend on the current time can be written as constants. The helpers for
// decimals and dates dereference the parse result unchecked, so their arguments must be valid.
Value num(const char* text) {
    return *Decimal::parse(text);
}
Value ymd(int y, int m, int d) {
    return *Date::fromYmd(y, m, d);
}

// Value() as the expected result means null. The table entries are built before SetUp() runs, so
// they cannot read the fixed clock.
struct Case {
    const char* text;
    Value expected;
};

class Evaluate : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { os::setClock(&clock_); }
    // The clock belongs to the fixture, so the global pointer is cleared before the fixture is
    // destroyed.
    void TearDown() override { os::setClock(nullptr); }
    os::ManualClock clock_{*DateTime::fromParts(2026, 12, 29, 10, 20, 30)};
    FixtureNames names_;
};

TEST_P(Evaluate, GivesItsValue) {
    const Case& c = GetParam();
    Value got = eval(c.text, names_);
    EXPECT_EQ(got, c.expected) << c.text << " gave " << got.toDisplay();
    // The type is checked apart from the value, so a date cannot pass for a datetime at midnight,
    // however equality treats the two.
    EXPECT_EQ(got.type(), c.expected.type()) << c.text;
}

// Powers group from the right, 2 ** (3 ** 2) = 2 ** 9 = 512, and bind tighter than a leading
// minus, so -2^2 is -4. The remainder takes the sign of the divisor: -7 - 3 * (-3) = 2. Text minus
// moves the trailing blanks of the left side to the end. Dates differ in days, datetimes in
// seconds. Two-digit years turn at 50: 49 is 2049, 50 is 1950. The 1/0 cases show that an
// undecided operand or branch is not evaluated.
INSTANTIATE_TEST_SUITE_P(
    Operators, Evaluate,
    ::testing::Values(
        Case{"1 + 2 * 3", 7}, Case{"(1 + 2) * 3", 9}, Case{"7 / 2", num("3.5")}, Case{"7 % 3", 1},
        Case{"-7 % 3", 2}, Case{"2 ^ 10", 1024}, Case{"2 ** 3 ** 2", 512}, Case{"-2^2", -4},
        Case{"2^-1", num("0.5")}, Case{"0.1 + 0.2 = 0.3", true}, Case{"1/3*3 = 1", false},
        Case{"'ab  ' + 'cd'", "ab  cd"}, Case{"'ab  ' - 'cd'", "abcd  "},
        Case{"{^2005-03-15} + 17", ymd(2005, 4, 1)}, Case{"{^2005-03-15} - {^2005-01-01}", 73},
        Case{"{15.03.2005} = {^2005-03-15}", true}, Case{"{15.03.49}", ymd(2049, 3, 15)},
        Case{"{15.03.50}", ymd(1950, 3, 15)}, Case{"{} < {^1900-01-01}", true},
        Case{"{^2005-03-15 10:00} - {^2005-03-15 09:59:30}", 30},
        Case{"{^2005-03-15 10:00} + 60", Value(*DateTime::fromParts(2005, 3, 15, 10, 1, 0))},
        Case{"{^2005-03-15} < {^2005-03-15 00:00:01}", true}, Case{".T. .and. .F.", false},
        Case{".T. or .F.", true}, Case{"not .T.", false}, Case{"!.F.", true},
        Case{".NULL. .and. .F.", false}, Case{".NULL. .or. .T.", true},
        Case{".NULL. .and. .T.", Value()}, Case{".not. .NULL.", Value()},
        Case{"1 + .NULL.", Value()}, Case{".NULL. = 1", Value()},
        Case{"1 < 2 .and. 'a' $ 'abc' .or. .F.", true}, Case{".not. 1 = 2", true},
        Case{".F. .and. 1/0 = 1", false}, Case{"IIF(.T., 1, 1/0)", 1}, Case{"'лк' $ 'Ёлка'", true},
        Case{"'' $ 'abc'", false}, Case{".T..and..F.", false}, Case{"postav.kod=42.and.ok", true}));

// Letter case does not matter in names, and "->" works like the dot. A text field keeps its
// trailing blanks. The long case turns 42 into ",42," and looks for it in ",7,42,99,"; the commas
// keep a 4 or a 2 from matching part of a number. A null condition makes IIF take its last
// argument.
INSTANTIATE_TEST_SUITE_P(
    Names, Evaluate,
    ::testing::Values(
        Case{"postav.kod * 2", 84}, Case{"postav->kod", 42}, Case{"POSTAV.KOD + Postav.Kod", 84},
        Case{"name", "Иванов Пётр     "}, Case{"summa", num("1500.50")},
        Case{"m.empty_date = {}", true}, Case{"EMPTY(m.empty_date)", true},
        Case{"ISNULL(plat_por.nothing)", true}, Case{"NVL(plat_por.nothing, 'x')", "x"},
        Case{"IIF(summa > 1000, 'big', 'small')", "big"}, Case{"IIF(.NULL., 1, 2)", 2},
        Case{"',' + ALLTRIM(LEFT(STR(postav.kod, 15), 15)) + ',' $ ',7,42,99,'", true},
        Case{"INLIST(postav.kod, 7, 42, 99)", true}));

// Positions and lengths count characters, so LEN('Ёлка') is 4. AT('a', 'banana', 2) finds the
// second match, at 4. STRTRAN with 2, 1 starts at the second match and replaces one. An empty
// search text matches nothing: AT and OCCURS give 0 and STRTRAN returns its text unchanged. SUBSTR
// past the end gives an empty text, though a start of 0 is an error.
INSTANTIATE_TEST_SUITE_P(
    Texts, Evaluate,
    ::testing::Values(
        Case{"UPPER('ёлка Qw')", "ЁЛКА QW"}, Case{"LOWER('ЁЖ Qw')", "ёж qw"},
        Case{"ALLTRIM('  a b  ')", "a b"}, Case{"LTRIM('  a ')", "a "},
        Case{"RTRIM('  a ')", "  a"}, Case{"TRIM(' a ')", " a"}, Case{"LEFT('Пётр', 2)", "Пё"},
        Case{"LEFT('ab', -1)", ""}, Case{"RIGHT('Пётр', 2)", "тр"}, Case{"RIGHT('ab', 5)", "ab"},
        Case{"SUBSTR('Ёлочка', 2, 3)", "лоч"}, Case{"SUBSTR('Ёлочка', 4)", "чка"},
        Case{"SUBSTR('ab', 5)", ""}, Case{"LEN('Ёлка')", 4}, Case{"AT('к', 'Ёлка')", 3},
        Case{"AT('a', 'banana', 2)", 4}, Case{"AT('x', 'abc')", 0}, Case{"AT('', 'abc')", 0},
        Case{"PADL('7', 3, '0')", "007"}, Case{"PADR('ab', 4)", "ab  "},
        Case{"PADC('ab', 6, '*')", "**ab**"}, Case{"PADL(12, 4)", "  12"},
        Case{"PADR('abcdef', 3)", "abc"}, Case{"PADL('я', 3, 'Ё')", "ЁЁя"}, Case{"SPACE(3)", "   "},
        Case{"REPLICATE('аб', 3)", "абабаб"}, Case{"STRTRAN('a-b-c', '-', '+')", "a+b+c"},
        Case{"STRTRAN('a-b-c', '-')", "abc"}, Case{"STRTRAN('a-b-c-d', '-', '+', 2, 1)", "a-b+c-d"},
        Case{"STRTRAN('abc', '', 'x')", "abc"}, Case{"CHR(168)", "Ё"}, Case{"ASC('Ё')", 168},
        Case{"ASC('A')", 65}, Case{"ASC('')", 0}, Case{"OCCURS('a', 'banana')", 3},
        Case{"OCCURS('', 'banana')", 0}));

// STR gives up decimals before it gives up the number: 123.46 needs six places, so width 5 yields
// 123.5, while 123456 in width 3 becomes asterisks. A value that rounds to zero loses its minus in
// STR. ROUND takes halves away from zero, whereas INT simply drops the fraction. RGB packs red
// lowest: 255 + 255 * 256 + 128 * 65536 = 8454143.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Evaluate,
    ::testing::Values(
        Case{"STR(3.14159, 6, 2)", "  3.14"}, Case{"STR(42)", "        42"},
        Case{"STR(123456, 3)", "***"}, Case{"STR(-1.5, 5, 1)", " -1.5"},
        Case{"STR(123.456, 5, 2)", "123.5"}, Case{"STR(-0.4)", "         0"},
        Case{"VAL('12.50 руб')", num("12.5")}, Case{"VAL('abc')", 0}, Case{"VAL(' -3')", -3},
        Case{"VAL('')", 0}, Case{"TRANSFORM(1234.5, '999 999.99')", "  1 234.50"},
        Case{"TRANSFORM(1234567, '9,999,999')", "1,234,567"},
        Case{"TRANSFORM(12, '9,999')", "   12"}, Case{"TRANSFORM(-5, '999')", " -5"},
        Case{"TRANSFORM(-0.5, '999.99')", " -0.50"}, Case{"TRANSFORM('abc', '@! X-XX')", "A-BC"},
        Case{"TRANSFORM(12345, '999')", "***"}, Case{"TRANSFORM(0.5, '9.99')", "0.50"},
        Case{"TRANSFORM('abc', '@!')", "ABC"}, Case{"TRANSFORM('1234', '99-99')", "12-34"},
        Case{"TRANSFORM(12.5)", "12.5"}, Case{"TRANSFORM(.T.)", ".T."},
        Case{"TRANSFORM({^2005-03-15})", "15.03.05"}, Case{"TRANSFORM(0, '@Z 999')", "   "},
        Case{"ABS(-2.5)", num("2.5")}, Case{"INT(-2.7)", -2}, Case{"ROUND(2.345, 2)", num("2.35")},
        Case{"ROUND(-2.5, 0)", -3}, Case{"ROUND(1250, -2)", 1300}, Case{"MOD(-7, 3)", 2},
        Case{"MOD(7, -3)", -2}, Case{"RGB(255, 255, 128)", 8454143}, Case{"MIN(3, 1, 2)", 1},
        Case{"MAX('a', 'b')", "b"}, Case{"MAX('AB', 'ABC')", "ABC"},
        Case{"MAX({^2005-01-01}, {^2004-01-01})", ymd(2005, 1, 1)}, Case{"BETWEEN(5, 1, 10)", true},
        Case{"BETWEEN('Б', 'А', 'В')", true}, Case{"BETWEEN(0, 1, 10)", false}));

// INLIST compares as "=" does, so 'ABC' matches 'AB'. Without a match, a null in the list makes
// the answer null and not false. The long call has 1 + 24 = 25 arguments and must still compile.
INSTANTIATE_TEST_SUITE_P(
    Logic, Evaluate,
    ::testing::Values(Case{"EMPTY('   ')", true}, Case{"EMPTY(0)", true}, Case{"EMPTY(.F.)", true},
                      Case{"EMPTY('a')", false}, Case{"EMPTY(.NULL.)", true},
                      Case{"EVL('', 'x')", "x"}, Case{"EVL('a', 'x')", "a"},
                      Case{"INLIST(3, 1, 2, 3)", true},
                      Case{"INLIST(24, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, "
                           "17, 18, 19, 20, 21, 22, 23, 24)",
                           true},
                      Case{"INLIST(4, 1, 2, 3)", false}, Case{"INLIST('ABC', 'X', 'AB')", true},
                      Case{"INLIST(4, 1, .NULL.)", Value()}, Case{"INLIST(.NULL., 1)", Value()},
                      Case{"UPPER(.NULL.)", Value()}));

// CTOD turns an impossible date into an empty one, although the same date as a literal is a parse
// error. DTOS of an empty date is eight blanks, as wide as a real one. 15 March 2005 is a Tuesday:
// DOW gives 3 counting from Sunday, and 2 with the argument 0, counting from Monday. The cases
// without arguments rely on the fixed clock, so 29 December less 1 December is 28.
INSTANTIATE_TEST_SUITE_P(
    Dates, Evaluate,
    ::testing::Values(
        Case{"DTOS({^2005-03-15})", "20050315"}, Case{"DTOS({})", "        "},
        Case{"DTOC({^2005-03-15})", "15.03.05"}, Case{"DTOC({^2005-03-15}, 1)", "20050315"},
        Case{"CTOD('15.03.05')", ymd(2005, 3, 15)}, Case{"CTOD('31.02.05')", Value(Date())},
        Case{"YEAR(data)", 2005}, Case{"MONTH(data)", 3}, Case{"DAY(data)", 15},
        Case{"YEAR({})", 0}, Case{"DOW({^2005-03-15})", 3}, Case{"DOW({^2005-03-15}, 0)", 2},
        Case{"CMONTH(data)", "Март"}, Case{"DATE(2005, 3, 15)", ymd(2005, 3, 15)},
        Case{"DATE()", ymd(2026, 12, 29)}, Case{"TIME()", "10:20:30"},
        Case{"DATETIME()", Value(*DateTime::fromParts(2026, 12, 29, 10, 20, 30))},
        Case{"DATETIME(2005, 3, 15, 10, 30)", Value(*DateTime::fromParts(2005, 3, 15, 10, 30, 0))},
        Case{"TTOD({^2005-03-15 10:30})", ymd(2005, 3, 15)},
        Case{"TTOC({^2005-03-15 10:30:05}, 1)", "20050315103005"},
        Case{"DTOT({^2005-03-15})", Value(*DateTime::fromParts(2005, 3, 15, 0, 0, 0))},
        Case{"DATE() - {^2026-12-01}", 28}));

}  // namespace
}  // namespace plat::expr
