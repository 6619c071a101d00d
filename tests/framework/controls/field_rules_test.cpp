// What a box may hold, without a widget.

#include "framework/controls/field_rules.h"

#include <gtest/gtest.h>

namespace plat::framework {
namespace {

// The width counts every place, the point and the minus sign included: 7 with 2 decimals leaves
// four digits before the point, or three after a minus.
FieldShape numeric(int width, int decimals) {
    FieldShape shape;
    shape.label = "summa";
    shape.number = true;
    shape.width = width;
    shape.decimals = decimals;
    return shape;
}

// Invalid is refused as it is typed, Intermediate may be typed further but is no value yet,
// Acceptable can be kept.
struct Case {
    const char* typed;
    InputState state;
};

TEST(FieldRules, NumbersKeepToTheFieldsWidthAndDecimals) {
    const FieldShape n72 = numeric(7, 2);  // 9999.99 at most
    // With the two decimals held back, 10000 needs 8 places and so does -1000, while -999.99 takes
    // exactly 7. Leading zeros do not count, since 00012 is 12, and an empty text is acceptable
    // because it reads as zero.
    const Case cases[] = {
        {"12,5", InputState::Acceptable},    {"12.50", InputState::Acceptable},
        {"9999.99", InputState::Acceptable}, {"10000", InputState::Invalid},
        {"-999.99", InputState::Acceptable}, {"-1000", InputState::Invalid},
        {"1.234", InputState::Invalid},      {"1.2.", InputState::Invalid},
        {"-", InputState::Intermediate},     {".", InputState::Intermediate},
        {"00012", InputState::Acceptable},   {"12a", InputState::Invalid},
        {"", InputState::Acceptable},
    };
    for (const Case& c : cases) EXPECT_EQ(checkNumber(c.typed, n72).state, c.state) << c.typed;
    EXPECT_EQ(checkNumber("1.5", numeric(5, 0)).state, InputState::Invalid);
    EXPECT_NE(checkNumber("10000", n72).message.find("«summa»"), std::string::npos);
}

TEST(FieldRules, ANumberFitsOnlyWithItsDecimals) {
    EXPECT_TRUE(numberFits(values::Decimal::parse("9999.99").value(), numeric(7, 2)));
    EXPECT_FALSE(numberFits(values::Decimal::parse("10000").value(), numeric(7, 2)));
    // Refused, not rounded: the third decimal has no place in the field.
    EXPECT_FALSE(numberFits(values::Decimal::parse("1.005").value(), numeric(7, 2)));
    EXPECT_EQ(parseNumber("12,5"), values::Decimal::parse("12.5"));
    EXPECT_EQ(parseNumber(""), values::Decimal(0));
    EXPECT_FALSE(parseNumber("1,2,3"));
}

TEST(FieldRules, DatesRefuseDaysThatDoNotExist) {
    // The check refuses as soon as no further typing can help: 31.04 falls without a year, while
    // 29.02 waits for one. 29.02.25 waits too, since 25 may be the start of a four-digit year, but
    // 29.02.2025 is settled and invalid.
    const Case cases[] = {
        {"15", InputState::Intermediate},
        {"32", InputState::Invalid},
        {"00", InputState::Invalid},
        {"31.04", InputState::Invalid},
        {"30.02", InputState::Invalid},
        {"29.02", InputState::Intermediate},
        {"15.13", InputState::Invalid},
        {"15.03.26", InputState::Acceptable},
        {"15.03.2026", InputState::Acceptable},
        {"29.02.2025", InputState::Invalid},
        {"29.02.2024", InputState::Acceptable},
        {"29.02.25", InputState::Intermediate},
        {"15.03.202", InputState::Intermediate},
        {"15..", InputState::Invalid},
        {"15.03.20261", InputState::Invalid},
        {"1a", InputState::Invalid},
        {"", InputState::Acceptable},
    };
    for (const Case& c : cases) EXPECT_EQ(checkDate(c.typed, {}).state, c.state) << c.typed;
}

TEST(FieldRules, TwoDigitYearsBelowFiftyAreThisCentury) {
    EXPECT_EQ(parseDate("01.02.49"), values::Date::fromYmd(2049, 2, 1));
    EXPECT_EQ(parseDate("01.02.50"), values::Date::fromYmd(1950, 2, 1));
    EXPECT_EQ(parseDate("01/02/2026"), values::Date::fromYmd(2026, 2, 1));
    // An empty text is a value, the empty date; a date that does not exist gives no value at all.
    EXPECT_EQ(parseDate(""), values::Date());
    EXPECT_FALSE(parseDate("31.06.26"));
}

TEST(FieldRules, ADateReadsBackAsItself) {
    // Two digits of year where they read back, four where they would not.
    EXPECT_EQ(formatDate(*values::Date::fromYmd(2026, 3, 15)), "15.03.26");
    // As 45 would read back as 2045 and 75 as 1975, this date and the next keep all four digits.
    EXPECT_EQ(formatDate(*values::Date::fromYmd(1945, 5, 9)), "09.05.1945");
    EXPECT_EQ(formatDate(*values::Date::fromYmd(2075, 1, 1)), "01.01.2075");
    EXPECT_EQ(formatDate(values::Date()), "");
}

TEST(FieldRules, TextsKeepToTheCodePageAndTheWidth) {
    FieldShape c5;
    c5.label = "name";
    c5.width = 5;
    // Five characters but nine bytes of UTF-8: the width counts places in the code page.
    EXPECT_EQ(checkText("Ёлка,", c5).state, InputState::Acceptable);
    EXPECT_EQ(checkText("abcdef", c5).state, InputState::Invalid);
    const InputCheck euro = checkText("a€", c5);
    EXPECT_EQ(euro.state, InputState::Acceptable) << "the euro sign is in Windows-1251";
    const InputCheck han = checkText("a漢", c5);
    EXPECT_EQ(han.state, InputState::Invalid);
    EXPECT_NE(han.message.find("漢"), std::string::npos);
    EXPECT_NE(han.message.find("«name»"), std::string::npos);
}

}  // namespace
}  // namespace plat::framework
