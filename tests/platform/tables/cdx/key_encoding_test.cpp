// Keys sort as their values do when compared bytewise.

#include "platform/tables/cdx/key_encoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace plat::tables::cdx {
namespace {

TEST(CdxKeyEncoding, NumbersSortAsBytes) {
    // Comparing neighbours is enough, as the order carries over to the whole list. std::string
    // compares its bytes as unsigned, so 0x80 sorts above 0x7F whatever the sign of char.
    const std::vector<double> ascending{-std::numeric_limits<double>::infinity(),
                                        -1e300,
                                        -12345.67,
                                        -1,
                                        -0.5,
                                        -1e-300,
                                        0,
                                        1e-300,
                                        0.5,
                                        1,
                                        2,
                                        12345.67,
                                        1e300,
                                        std::numeric_limits<double>::infinity()};
    for (size_t i = 1; i < ascending.size(); ++i)
        EXPECT_LT(numberKey(ascending[i - 1]), numberKey(ascending[i])) << ascending[i];
    for (double v : ascending) EXPECT_EQ(decodeNumberKey(numberKey(v)), v);
}

// The expected strings give their length, since a zero byte would otherwise end them early.
TEST(CdxKeyEncoding, NumberBytesAsStored) {
    // 1.0 is 3FF0000000000000; not negative: the sign bit set.
    EXPECT_EQ(numberKey(1.0), std::string("\xBF\xF0\0\0\0\0\0\0", 8));
    // -1.0 is BFF0000000000000; negative: every bit inverted.
    EXPECT_EQ(numberKey(-1.0), std::string("\x40\x0F\xFF\xFF\xFF\xFF\xFF\xFF", 8));
    // The two zeros are equal as values but differ in the sign bit. Encoded by the plain rule,
    // -0.0 would become 7F FF and so on, and a search for 0 would miss it.
    EXPECT_EQ(numberKey(-0.0), numberKey(0.0));
}

TEST(CdxKeyEncoding, DecimalsGoThroughTheirDouble) {
    EXPECT_EQ(numberKey(values::Decimal::fromParts(12345, 2)), numberKey(123.45));
    // -3 against -2.9: the second argument of fromParts counts the decimal places.
    EXPECT_LT(numberKey(values::Decimal(-3)), numberKey(values::Decimal::fromParts(-29, 1)));
}

// A date is keyed as the number of its Julian day, so the turn of a year is a step of one. The
// empty date needs a key below real ones.
TEST(CdxKeyEncoding, DatesSortByDayAndEmptyFirst) {
    auto d1 = values::Date::fromYmd(1999, 12, 31);
    auto d2 = values::Date::fromYmd(2000, 1, 1);
    ASSERT_TRUE(d1 && d2);
    EXPECT_LT(dateKey(values::Date()), dateKey(*d1));
    EXPECT_LT(dateKey(*d1), dateKey(*d2));
    EXPECT_EQ(dateKey(*d2), numberKey(static_cast<double>(d2->julianDay())));
}

TEST(CdxKeyEncoding, IntegersSortAsBytes) {
    // 255 and 256 cross a byte boundary: their keys end in 00 FF and 01 00, which sort rightly
    // only with the highest byte first.
    const std::vector<int32_t> ascending{
        std::numeric_limits<int32_t>::min(), -70000, -1, 0, 1, 255, 256,
        std::numeric_limits<int32_t>::max()};
    for (size_t i = 1; i < ascending.size(); ++i)
        EXPECT_LT(integerKey(ascending[i - 1]), integerKey(ascending[i]));
    for (int32_t v : ascending) EXPECT_EQ(decodeIntegerKey(integerKey(v)), v);
    // The sign bit is flipped, which lifts 0 and the positive numbers above the negative ones.
    EXPECT_EQ(integerKey(1), std::string("\x80\0\0\x01", 4));
}

TEST(CdxKeyEncoding, TextIsPaddedOrCut) {
    // Text shorter than the key is filled with blanks and longer text loses its end, so ABCDEFG
    // and ABCDE share a key at length 5.
    EXPECT_EQ(textKey("AB", 5), "AB   ");
    EXPECT_EQ(textKey("ABCDEFG", 5), "ABCDE");
    EXPECT_EQ(textKey("", 3), "   ");
    EXPECT_EQ(logicalKey(true), "T");
    EXPECT_EQ(logicalKey(false), "F");
    EXPECT_EQ(paddingOf(KeyKind::Text), KeyPadding::Blank);
    EXPECT_EQ(paddingOf(KeyKind::Number), KeyPadding::Zero);
    EXPECT_EQ(paddingOf(KeyKind::Date), KeyPadding::Zero);
    EXPECT_EQ(fixedLengthOf(KeyKind::Integer), 4);
}

}  // namespace
}  // namespace plat::tables::cdx
