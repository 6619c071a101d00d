/*
 * Checks the small value helpers: price rounding by rule, column letters, choice, word and byte
 * functions, and new ids. The tests call free functions on literals and share no state. Prices go
 * through dec, so they are compared as Decimal values and not as text.
 */
#include "core/services/value_utilities.h"

#include <gtest/gtest.h>

#include <set>

namespace plat::core {
namespace {

using values::Decimal;
using values::Value;

// The parse result is dereferenced unchecked, so the text must be a valid decimal.
Decimal dec(const char* text) {
    return *Decimal::parse(text);
}

TEST(RoundPercTest, EachRuleOnTheSamePrice) {
    struct Case {
        const char *sum, *percent;
        int rule;
        const char* expected;
    };
    // 100 plus 12.34 percent is 112.34, which each rule rounds its own way. Under rule 2 an exact
    // 112 still becomes 112.5. 100.4 plus 0.05 percent is 100.4502 and gives 101, since 100 would
    // lie below the starting price.
    for (const Case& c : std::vector<Case>{{"100", "12.34", 1, "112"},
                                           {"100", "12.34", 2, "112.5"},
                                           {"100", "12.34", 3, "112.3"},
                                           {"100", "12.34", 4, "112.35"},
                                           {"100", "12.34", 9, "112.34"},
                                           {"100", "12", 2, "112.5"},
                                           {"100", "12.7", 2, "113"},
                                           {"100.4", "0.05", 1, "101"},
                                           {"100.6", "-0.05", 1, "100"},
                                           {"100", "0.2", 1, "100"}})
        EXPECT_EQ(round_perc(dec(c.sum), dec(c.percent), c.rule), dec(c.expected))
            << c.sum << " " << c.percent << " rule " << c.rule;
}

TEST(ColumnLettersTest, EdgesOfOneAndTwoLetters) {
    EXPECT_EQ(Row_to_Ex(1), "A");
    EXPECT_EQ(Row_to_Ex(26), "Z");
    EXPECT_EQ(Row_to_Ex(27), "AA");
    EXPECT_EQ(Row_to_Ex(52), "AZ");
    // 702 is 26 * 26 + 26, the last number two letters can hold; the next one gives an empty text.
    EXPECT_EQ(Row_to_Ex(702), "ZZ");
    EXPECT_EQ(Row_to_Ex(703), "");
    EXPECT_EQ(R1C1(5, 28), "AB5");
}

TEST(SmallValuesTest, ChoicesWordsAndBytes) {
    const std::vector<Value> odd{Value(false), Value(1), Value("else")};
    // Conditions and values alternate; a last item without a partner is the default, and without
    // one the answer is false.
    EXPECT_EQ(ICase(odd), Value("else"));
    const std::vector<Value> even{Value(false), Value(1), Value(true), Value(2)};
    EXPECT_EQ(ICase(even), Value(2));
    EXPECT_EQ(ICase(std::vector<Value>{Value(false), Value(1)}), Value(false));
    EXPECT_EQ(GetSlov("  раз  два\tтри ", 2), "два");
    EXPECT_EQ(GetSlov("раз", 2), "");
    // In Windows-1251 this letter is one byte, 255; four of them make a signed 32-bit -1.
    EXPECT_EQ(StrToInt(Value("яяяя")), -1) << "four bytes 255";
    EXPECT_EQ(StrToInt(Value("A")), 65);
    EXPECT_EQ(StrToInt(Value(5)), 0);
    EXPECT_EQ(Transf_val(Decimal(0)), "");
    EXPECT_EQ(Transf_val(dec("12.50")), "12.5");
    std::vector<std::vector<std::string>> rows{{" a ", " b "}, {"c"}};
    // The column counts from 1, and a row too short to have it is left alone.
    Allt_Array(rows, 2);
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{" a ", "b"}, {"c"}}));
}

TEST(NewIdTest, ThirtyTwoHexDigitsNeverRepeated) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string id = NewId();
        ASSERT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF"), std::string::npos) << id;
        EXPECT_NE(id.substr(6, 2), "00") << "first byte in memory is never zero";
        seen.insert(id);
    }
    // The set drops duplicates, so 200 entries mean 200 different ids.
    EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
}  // namespace plat::core
