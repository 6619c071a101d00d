// Amounts in words: the worked results, genders and forms, the limits, and
// the settings that fall back to their defaults.

#include "core/rules/amount_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plat::core {
namespace {

using values::Decimal;
using values::Value;

// Feeds decimal amounts to the functions that write numbers as words or as short figures, and
// compares the complete text. Amounts are given as text and parsed by dec, which dereferences the
// result and so needs a valid number; this keeps every digit exact where a double would not. Most
// money cases are WordsCase rows that pass through one parameterised test, while separate tests
// cover values that are not numbers and the functions without money options.
Decimal dec(const char* text) {
    return *Decimal::parse(text);
}

struct WordsCase {
    const char* amount;
    // Left as {}, the options give two decimals, kopecks in figures and a capital first letter.
    MoneyWords options;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WordsCase; it makes a failing row readable by its amount and expected text.
void PrintTo(const WordsCase& c, std::ostream* os) {
    *os << c.amount << " -> " << c.expected;
}

class MoneyWordsTable : public ::testing::TestWithParam<WordsCase> {};

TEST_P(MoneyWordsTable, WritesTheExactText) {
    const WordsCase& c = GetParam();
    EXPECT_EQ(Money2Str(dec(c.amount), c.options), c.expected);
}

// The noun follows the last two digits: 21 takes "рубль" but 11 takes "рублей". Thousands are
// feminine ("две тысячи"), millions and roubles masculine. A minus sign is not written. With
// places = -2 the amount 1234.56 is rounded to 1200 and the kopecks are left out, as they are with
// places = 0; with places = 4 the two extra decimals become a fraction of a kopeck, 56.78.
INSTANTIATE_TEST_SUITE_P(
    WorkedResults, MoneyWordsTable,
    ::testing::Values(
        WordsCase{"1234.56", {}, "Одна тысяча двести тридцать четыре рубля 56 копеек"},
        WordsCase{"0.56", {}, "Ноль рублей 56 копеек"},
        WordsCase{"1.01", {}, "Один рубль 01 копейка"},
        WordsCase{"2.02", {}, "Два рубля 02 копейки"},
        WordsCase{"21.21", {}, "Двадцать один рубль 21 копейка"},
        WordsCase{"11.11", {}, "Одиннадцать рублей 11 копеек"},
        WordsCase{"302.04", {}, "Триста два рубля 04 копейки"},
        WordsCase{"2000", {}, "Две тысячи рублей 00 копеек"},
        WordsCase{"1000000", {}, "Один миллион рублей 00 копеек"},
        WordsCase{"87654321.09",
                  {},
                  "Восемьдесят семь миллионов шестьсот пятьдесят четыре тысячи триста двадцать "
                  "один рубль 09 копеек"},
        WordsCase{"40000001.01", {}, "Сорок миллионов один рубль 01 копейка"},
        WordsCase{"-45.3", {}, "Сорок пять рублей 30 копеек"},
        WordsCase{"1234.56",
                  {.kopecksInWords = true},
                  "Одна тысяча двести тридцать четыре рубля пятьдесят шесть копеек"},
        WordsCase{"1234",
                  {.kopecksInWords = true},
                  "Одна тысяча двести тридцать четыре рубля ноль копеек"},
        WordsCase{"1234.5", {.places = 1}, "Одна тысяча двести тридцать четыре рубля 50 копеек"},
        WordsCase{
            "1234.5678", {.places = 4}, "Одна тысяча двести тридцать четыре рубля 56.78 копейки"},
        WordsCase{"1234.56", {.places = 0}, "Одна тысяча двести тридцать пять рублей"},
        WordsCase{"1234.56", {.places = -2}, "Одна тысяча двести рублей"},
        WordsCase{
            "1234.56", {.allLower = true}, "одна тысяча двести тридцать четыре рубля 56 копеек"}));

// These rows mix groups whose forms differ: in 21022.23 the thousands end in a feminine one and
// the roubles in a two. A group of zeros is skipped, so 5014000000 goes from millions straight to
// "рублей".
INSTANTIATE_TEST_SUITE_P(
    FormsAndGenders, MoneyWordsTable,
    ::testing::Values(
        WordsCase{"21022.23", {}, "Двадцать одна тысяча двадцать два рубля 23 копейки"},
        WordsCase{"12023.14", {}, "Двенадцать тысяч двадцать три рубля 14 копеек"},
        WordsCase{
            "2002001001.02", {}, "Два миллиарда два миллиона одна тысяча один рубль 02 копейки"},
        WordsCase{"3000000000000", {}, "Три триллиона рублей 00 копеек"},
        WordsCase{"5014000000.99", {}, "Пять миллиардов четырнадцать миллионов рублей 99 копеек"},
        WordsCase{"110.1", {.kopecksInWords = true}, "Сто десять рублей десять копеек"},
        WordsCase{"0.02", {.kopecksInWords = true}, "Ноль рублей две копейки"},
        WordsCase{"999999999999999.99",
                  {},
                  "Девятьсот девяносто девять триллионов девятьсот девяносто девять миллиардов "
                  "девятьсот девяносто девять миллионов девятьсот девяносто девять тысяч "
                  "девятьсот девяносто девять рублей 99 копеек"},
        // Rounding to a whole rouble carries into the next rouble.
        WordsCase{"0.995", {}, "Один рубль 00 копеек"},
        WordsCase{
            "1234.565", {.places = 3}, "Одна тысяча двести тридцать четыре рубля 56.5 копейки"}));

// At 10^15 and beyond, with either sign, the text is that of zero. With places = 5, the amount
// 999999999999999.99999 has room for four decimals only, so it rounds up to 10^15 and becomes
// zero, yet the kopecks still show the three extra decimals that were asked for.
INSTANTIATE_TEST_SUITE_P(
    Limits, MoneyWordsTable,
    ::testing::Values(
        WordsCase{"1000000000000000", {}, "Ноль рублей 00 копеек"},
        WordsCase{"-1000000000000000", {}, "Ноль рублей 00 копеек"},
        // An amount that rounds up to 10^15 cannot be written either.
        WordsCase{"999999999999999.995", {}, "Ноль рублей 00 копеек"},
        WordsCase{"999999999999999.5", {.places = 0}, "Ноль рублей"},
        // In figures the amount takes at most 20 characters: with 15 whole
        // digits four decimals are left, with one whole digit eighteen.
        WordsCase{"100000000000000.123456", {.places = 6}, "Сто триллионов рублей 12.35 копейки"},
        WordsCase{"999999999999999.99999", {.places = 5}, "Ноль рублей 00.000 копейки"},
        WordsCase{
            "1.123456789012345678", {.places = 18}, "Один рубль 12.3456789012345678 копейки"}));

// The range is tested before the fraction of places is cut off: 1.9 counts as 1, so 7.567 becomes
// 7.60, but 18.5 and -14.5 are outside and mean 2. Fractions of a kopeck stay in figures even when
// words are asked for. A plain number ignores the other settings, so 17.567 gives 18. With places
// = -14 the amount is rounded to a multiple of 10^14: 62000000000000 goes up to one such unit,
// 123456789.4 down to zero.
INSTANTIATE_TEST_SUITE_P(
    FallbackSettings, MoneyWordsTable,
    ::testing::Values(
        // places outside -14..18 or not a number mean 2; kopecks in words
        // then count, since the check of places comes first.
        WordsCase{"7.5", {.places = 19, .kopecksInWords = true}, "Семь рублей пятьдесят копеек"},
        WordsCase{"7.5", {.places = -15}, "Семь рублей 50 копеек"},
        WordsCase{"7.5", {.places = "3"}, "Семь рублей 50 копеек"},
        WordsCase{"7.5", {.places = Value()}, "Семь рублей 50 копеек"},
        WordsCase{"7.567", {.places = *Decimal::parse("1.9")}, "Семь рублей 60 копеек"},
        WordsCase{"7.5", {.places = *Decimal::parse("18.5")}, "Семь рублей 50 копеек"},
        WordsCase{"7.5", {.places = *Decimal::parse("-14.5")}, "Семь рублей 50 копеек"},
        WordsCase{"7.567", {.places = 3, .kopecksInWords = true}, "Семь рублей 56.7 копейки"},
        WordsCase{"7.567", {.places = 0, .kopecksInWords = true}, "Восемь рублей"},
        WordsCase{
            "17.567", {.plainNumber = true, .places = 2, .kopecksInWords = true}, "Восемнадцать"},
        WordsCase{"123456789.4", {.places = -14}, "Ноль рублей"},
        WordsCase{"62000000000000", {.places = -14}, "Сто триллионов рублей"}));

TEST(MoneyWords, AnythingButANumberIsZero) {
    // A text is not parsed even if it reads as a number: "1234.56" gives zero roubles, as do an
    // empty value, a logical and a date.
    for (const Value& v :
         {Value(), Value("1234.56"), Value(true), Value(*values::Date::fromYmd(2005, 3, 15))})
        EXPECT_EQ(Money2Str(v), "Ноль рублей 00 копеек") << v.toDisplay();
    EXPECT_EQ(Money2Str(Value("5"), {.plainNumber = true}), "Ноль");
}

TEST(MoneyWords, PlainNumbers) {
    // The number is rounded to a whole one, halves upwards (2.5 gives three, 0.4 gives zero), and
    // its sign is dropped.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"7", "Семь"},
        {"21", "Двадцать один"},
        {"1000", "Одна тысяча"},
        {"2.5", "Три"},
        {"0", "Ноль"},
        {"0.4", "Ноль"},
        {"-12", "Двенадцать"},
        {"2002", "Две тысячи два"},
        {"1000000", "Один миллион"},
        {"999999999999999",
         "Девятьсот девяносто девять триллионов девятьсот девяносто девять миллиардов девятьсот "
         "девяносто девять миллионов девятьсот девяносто девять тысяч девятьсот девяносто девять"},
    };
    for (const auto& [amount, expected] : cases) EXPECT_EQ(Num_to_propis(dec(amount)), expected);
}

TEST(MoneyWords, PropisIsMoney2StrWithDefaults) {
    EXPECT_EQ(Propis(dec("302.04")), "Триста два рубля 04 копейки");
    EXPECT_EQ(Propis(Value()), "Ноль рублей 00 копеек");
}

TEST(NumToStr, ShortestDecimalText) {
    // Trailing zeros are dropped and zero gives an empty text. The sign and the point count
    // towards the 20 characters: "-0." leaves 17 decimals where "0." leaves 18. In
    // 99.999999999999999999 there is room for 17 of the 18 nines, and rounding carries up to 100.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"2.500", "2.5"},
        {"3", "3"},
        {"0.125", "0.125"},
        {"0", ""},
        {"0.000", ""},
        {"-1.50", "-1.5"},
        {"-0.001", "-0.001"},
        {"1000", "1000"},
        {"123456789012345.67", "123456789012345.67"},
        // 20 characters at most: the decimals that do not fit are rounded off.
        {"0.123456789012345678", "0.123456789012345678"},
        {"-0.123456789012345678", "-0.12345678901234568"},
        {"99.999999999999999999", "100"},
        // A whole part too long for 20 characters is kept in full.
        {"12345678901234567890123.5", "12345678901234567890124"},
    };
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(Num_ToStr(dec(number)), expected) << number;
}

}  // namespace
}  // namespace plat::core
