/*
 * Checks how a Value reports its type and emptiness, shows itself, compares for equality and sorts
 * in an index, and how a separated list is cut into items. Tables of cases built inside the tests
 * drive most of the checks, with two short helpers turning literals into decimals and dates.
 * Equality and index order are tested apart, but both must treat numbers that differ only in
 * trailing zeros as the same. The tests share no state and can run in any order.
 */
#include "platform/values/value.h"

#include <gtest/gtest.h>

#include <vector>

namespace plat::values {
namespace {

// A text that does not parse gives the default Decimal and no failure, so the literals passed here
// must be well formed. The date helper below does the same with an impossible date.
Decimal D(std::string_view text) {
    return Decimal::parse(text).value_or(Decimal());
}
Date ymd(int y, int m, int d) {
    return Date::fromYmd(y, m, d).value_or(Date());
}

TEST(ValueTest, TypesAndLetters) {
    struct Case {
        Value value;
        Type type;
        char letter;
    };
    const Case cases[] = {
        {Value(), Type::Null, 'X'},
        {Value(true), Type::Logical, 'L'},
        {Value(5), Type::Number, 'N'},
        {Value(int64_t(1) << 40), Type::Number, 'N'},
        {Value("текст"), Type::Text, 'C'},
        {Value(std::string_view("abc")), Type::Text, 'C'},
        {Value(ymd(2005, 3, 7)), Type::Date, 'D'},
        {Value(DateTime(ymd(2005, 3, 7), 0)), Type::DateTime, 'T'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.type(), c.type);
        EXPECT_EQ(typeLetter(c.value.type()), c.letter);
    }
    EXPECT_THROW((void)Value(5).text(), std::bad_variant_access);
}

// Emptiness goes by type: false, zero and blank text are empty too. Display keeps what was stored,
// so 0.00 keeps its two decimals and blanks stay untrimmed, while an empty date shows its dots and
// an empty date with time shows nothing.
TEST(ValueTest, EmptyAndDisplay) {
    struct Case {
        Value value;
        bool empty;
        std::string shown;
    };
    const Case cases[] = {
        {Value(), true, ".NULL."},
        {Value(false), true, ".F."},
        {Value(true), false, ".T."},
        {Value(D("0.00")), true, "0.00"},
        {Value(D("-12.50")), false, "-12.50"},
        {Value(""), true, ""},
        {Value("  \t"), true, "  \t"},
        {Value(" x "), false, " x "},
        {Value(Date()), true, "  .  .  "},
        {Value(ymd(2049, 1, 2)), false, "02.01.49"},
        {Value(DateTime()), true, ""},
        {Value(*DateTime::fromParts(2005, 3, 7, 9, 0, 1)), false, "07.03.05 09:00:01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.isEmpty(), c.empty) << c.shown;
        EXPECT_EQ(c.value.toDisplay(), c.shown);
    }
}

TEST(ValueTest, EqualityIsExactButNumbersByValue) {
    EXPECT_EQ(Value("abc"), Value("abc"));
    EXPECT_NE(Value("abc"), Value("abc "));
    EXPECT_NE(Value("abc"), Value("ABC"));
    EXPECT_EQ(Value(D("1.50")), Value(D("1.5")));
    EXPECT_NE(Value(0), Value(false));
    EXPECT_NE(Value(), Value(""));
}

// The type ranks first, so the largest number still precedes the empty text. Within texts Ё and ё
// stand before А, as their Windows-1251 bytes 0xA8 and 0xB8 are below 0xC0.
TEST(ValueTest, IndexOrder) {
    // Each value sorts strictly before the next.
    const std::vector<Value> ordered = {
        Value(),
        Value(false),
        Value(true),
        Value(D("-999999999999999.99")),
        Value(D("-0.01")),
        Value(0),
        Value(D("0.5")),
        Value(D("999999999999999.99")),
        Value(""),
        Value(" "),
        Value("Z"),
        Value("z"),
        Value("Ё"),
        Value("ё"),
        Value("А"),
        Value("Я"),
        Value("а"),
        Value("я"),
        Value(Date()),
        Value(ymd(1, 1, 1)),
        Value(ymd(2005, 3, 7)),
        Value(DateTime()),
        Value(DateTime(ymd(2005, 3, 7), 0)),
        Value(DateTime(ymd(2005, 3, 7), 1)),
    };
    for (size_t i = 0; i < ordered.size(); ++i) {
        EXPECT_EQ(compareValues(ordered[i], ordered[i]), 0) << i;
        // Checking each pair in both directions, not just neighbours, also proves that the order
        // is transitive.
        for (size_t j = i + 1; j < ordered.size(); ++j) {
            EXPECT_LT(compareValues(ordered[i], ordered[j]), 0) << i << " " << j;
            EXPECT_GT(compareValues(ordered[j], ordered[i]), 0) << i << " " << j;
        }
    }
    EXPECT_EQ(compareValues(Value(D("1.50")), Value(D("1.5"))), 0);
}

TEST(ValueTest, ListItemsAreTrimmedAndEmptyOnesLeftOut) {
    using Items = std::vector<std::string>;
    struct Case {
        std::string_view list;
        Items items;
    };
    const Case cases[] = {
        {"", {}},         {" , ,", {}},
        {"616", {"616"}}, {" 616, 617,,619 ,", {"616", "617", "619"}},
        {",0,", {"0"}},   {"отдел кадров, бухгалтерия", {"отдел кадров", "бухгалтерия"}},
    };
    for (const auto& [list, items] : cases) EXPECT_EQ(listItems(list), items) << list;
    EXPECT_EQ(listItems("a; b ;", ';'), (Items{"a", "b"}));
    // Only the separator passed in cuts the list, so the comma stays inside the first item.
    EXPECT_EQ(listItems("a,b; c", ';'), (Items{"a,b", "c"}));
}

}  // namespace
}  // namespace plat::values
