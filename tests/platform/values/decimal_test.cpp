/*
 * Runs Decimal through tables of literal texts and compares the resulting text, so that the number
 * of decimals kept is checked along with the value. D() turns the literals into numbers, and
 * parsing is therefore tested first on its own. Two limits recur throughout: 36 digits in all and
 * 18 decimals. Cases sit on both sides of them, to show where a result is rounded, where it is
 * refused and where a large value must still pass.
 */
#include "platform/values/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace plat::values {
namespace {

// A literal that does not parse is reported and replaced by zero, so the remaining cases still
// run.
Decimal D(std::string_view text) {
    auto d = Decimal::parse(text);
    if (!d) ADD_FAILURE() << "unparsable test literal " << text;
    return d.value_or(Decimal());
}

// The largest whole number that fits, and one digit too many. The case tables keep views into
// these strings, which live as long as the program.
const std::string k36Nines(36, '9');
const std::string k37Nines(37, '9');

TEST(DecimalTest, ParsesAndFormats) {
    struct Case {
        std::string_view text;
        std::optional<std::string> shown;  // nullopt: refused
    };
    // Decimals written in the text are kept, so "-123.450" keeps its last zero, while leading
    // zeros and the sign of a zero go. An exponent moves the point: "1.5E-2" is shown as 0.015. A
    // 19th decimal is refused here, not rounded away.
    const Case cases[] = {
        {"0", "0"},
        {"-123.450", "-123.450"},
        {"+1", "1"},
        {".5", "0.5"},
        {"5.", "5"},
        {"1e3", "1000"},
        {"1.5E-2", "0.015"},
        {"  42  ", "42"},
        {"-0", "0"},
        {"-0.00", "0.00"},
        {"00012.30", "12.30"},
        {"999999999999999.99", "999999999999999.99"},
        {"-999999999999999.99", "-999999999999999.99"},
        {"0.000000000000000001", "0.000000000000000001"},
        {k36Nines, k36Nines},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1 2", std::nullopt},
        {"1,5", std::nullopt},
        {"*****", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"--1", std::nullopt},
        {"0.0000000000000000001", std::nullopt},  // 19 decimals
        {"1e-19", std::nullopt},
        {k37Nines, std::nullopt},
        {"1e36", std::nullopt},
    };
    for (const auto& c : cases) {
        auto d = Decimal::parse(c.text);
        EXPECT_EQ(d.has_value(), c.shown.has_value()) << '"' << c.text << '"';
        if (d && c.shown) {
            EXPECT_EQ(d->toString(), *c.shown) << '"' << c.text << '"';
        }
    }
}

TEST(DecimalTest, RoundsHalfAwayFromZero) {
    struct Case {
        std::string_view value;
        int places;
        std::string_view rounded, truncated;
    };
    // Negative places round to the left of the point: 1250 at -2 lies halfway between 1200 and
    // 1300 and goes up, and 5000 at -4 becomes 10000. A negative value that comes out as zero
    // loses its sign.
    const Case cases[] = {
        {"1234.56", -2, "1200", "1200"},
        {"1250", -2, "1300", "1200"},
        {"1234.56", 0, "1235", "1234"},
        {"1234.56", -4, "0", "0"},
        {"5000", -4, "10000", "0"},
        {"0.005", 2, "0.01", "0.00"},
        {"-0.005", 2, "-0.01", "0.00"},
        {"0.5", 0, "1", "0"},
        {"-0.5", 0, "-1", "0"},
        {"2.5", 0, "3", "2"},
        {"-2.45", 1, "-2.5", "-2.4"},
        {"-0.004", 2, "0.00", "0.00"},
        {"1.2", 3, "1.200", "1.200"},
        {"999999999999999.995", 2, "1000000000000000.00", "999999999999999.99"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(D(c.value).rounded(c.places).toString(), c.rounded) << c.value << " " << c.places;
        EXPECT_EQ(D(c.value).truncated(c.places).toString(), c.truncated)
            << c.value << " " << c.places;
    }
    EXPECT_EQ(D("2.675").toFixed(2), "2.68");
    EXPECT_EQ(D("1.5").toFixed(0), "2");
    // normalized() drops trailing zeros, whereas withScale() sets the number of decimals, rounding
    // or padding as needed.
    EXPECT_EQ(D("12.3400").normalized().toString(), "12.34");
    EXPECT_EQ(D("0.000").normalized().toString(), "0");
    EXPECT_EQ(D("1.235").withScale(2).toString(), "1.24");
    EXPECT_EQ(D("1.2").withScale(4).toString(), "1.2000");
}

TEST(DecimalTest, Arithmetic) {
    struct Case {
        std::string_view a;
        char op;
        std::string_view b, result;
    };
    // A product has the decimals of both factors, so 1.50 * 2 is 3.00, until there are more than
    // 18: 0.0000000000000000005 then rounds up in the last place. Quotients come without trailing
    // zeros. The remainder takes the sign of the divisor: -7 is 3 * -3 + 2, which gives 2, and 7
    // by -3 gives -2.
    const Case cases[] = {
        {"0.1", '+', "0.2", "0.3"},
        {"999999999999999.99", '+', "0.01", "1000000000000000.00"},
        {"-999999999999999.99", '-', "0.01", "-1000000000000000.00"},
        {"-999999999999999.99", '+', "999999999999999.99", "0.00"},
        {"1.50", '*', "2", "3.00"},
        {"1.5", '*', "-0.2", "-0.30"},
        {"999999999999999.99", '*', "999999999999999.99", "999999999999999980000000000000.0001"},
        {"0.000000001", '*', "0.0000000005", "0.000000000000000001"},  // 19 decimals rounded
        {"0.000000001", '*', "-0.0000000004", "0.000000000000000000"},
        // Products past 128 bits whose decimals are rounded back to 18.
        {"12345678901234567.123456789012345678", '*', "1.000000000000000001",
         "12345678901234567.135802467913580245"},
        {"-98765432109876543.987654321098765432", '*', "0.500000000000000005",
         "-49382716054938272.487654321098765436"},
        {"10", '/', "4", "2.5"},
        {"1", '/', "7", "0.1428571428571429"},
        {"999999999999999.99", '/', "3", "333333333333333.33"},
        {"1", '/', "3", "0.3333333333333333"},
        {"-2", '/', "3", "-0.6666666666666667"},
        {"999999999999999.99", '/', "0.01", "99999999999999999"},
        {"-7", '%', "3", "2"},
        {"7", '%', "-3", "-2"},
        {"7.5", '%', "2", "1.5"},
        {"-6", '%', "3", "0"},
    };
    for (const auto& c : cases) {
        const Decimal a = D(c.a), b = D(c.b);
        Decimal r;
        switch (c.op) {
            case '+':
                r = a + b;
                break;
            case '-':
                r = a - b;
                break;
            case '*':
                r = a * b;
                break;
            case '/':
                r = a / b;
                break;
            // The only operator left in the table is '%'.
            default:
                r = a.modulo(b);
                break;
        }
        EXPECT_EQ(r.toString(), c.result) << c.a << ' ' << c.op << ' ' << c.b;
    }
    EXPECT_EQ(D("2").divided(D("3"), 2).toString(), "0.67");
    // Places may be negative here too: 12345 to the nearest hundred is 12300.
    EXPECT_EQ(D("12345").divided(D("1"), -2).toString(), "12300");
    EXPECT_EQ(D("1").divided(D("3"), 0).toString(), "0");
    // The full quotient, 5e36, needs 37 digits, but rounded to multiples of 1e40 it is 0, so no
    // overflow may be raised on the way.
    EXPECT_EQ(D("5e35").divided(D("0.1"), -40).toString(), "0");
    // The smallest int cannot be negated within an int, so this guards the handling of negative
    // places.
    EXPECT_EQ(D("-5e35").rounded(std::numeric_limits<int>::min()).toString(), "0");
}

TEST(DecimalTest, OverflowIsDetected) {
    const Decimal big = D(k36Nines);
    EXPECT_THROW(big + Decimal(1), DecimalOverflow);
    EXPECT_THROW(-big - Decimal(1), DecimalOverflow);
    EXPECT_THROW(D("1e35") * Decimal(10), DecimalOverflow);
    EXPECT_THROW(big * big, DecimalOverflow);
    EXPECT_THROW(D("1e35") + D("0.1"), DecimalOverflow);  // 37 digits needed
    // 19 whole digits and 18 decimals: 37 digits even after rounding.
    EXPECT_THROW(D("1234567890123456789.123456789012345") * D("-1.0000000000000005"),
                 DecimalOverflow);
    EXPECT_THROW(D("1e30") / D("0.000000000000000001"), DecimalOverflow);
    // Rounding to tens carries all the way up to 1 followed by 36 zeros, which is 37 digits.
    EXPECT_THROW(big.rounded(-1), DecimalOverflow);
    // 1e30 has 31 digits, and seven decimals more would make 38.
    EXPECT_THROW(D("1e30").withScale(7), DecimalOverflow);
    EXPECT_THROW(Decimal(1).withScale(19), DecimalOverflow);
    EXPECT_THROW(Decimal(1).toFixed(std::numeric_limits<int>::max()), DecimalOverflow);
    EXPECT_THROW(Decimal::fromParts(1, 19), DecimalOverflow);
    // The mantissa is one below the lowest allowed value, so the limit is checked on the negative
    // side as well.
    EXPECT_THROW(Decimal::fromParts(-D(k36Nines).mantissa() + -1, 0), DecimalOverflow);
    EXPECT_THROW(D("1e20").toInt64(), DecimalOverflow);
    // A zero divisor is a domain_error and not an overflow, also when it is written with decimals.
    EXPECT_THROW((void)(Decimal(1) / Decimal(0)), std::domain_error);
    EXPECT_THROW(Decimal(1).modulo(D("0.00")), std::domain_error);
    // Large values that still fit are not refused.
    EXPECT_EQ((D("1e35") * D("1.0")).toString(), "100000000000000000000000000000000000");
    EXPECT_EQ((D("1e35") + D("0.0")).toString(), "100000000000000000000000000000000000");
}

TEST(DecimalTest, ComparesByValue) {
    EXPECT_EQ(D("1.50"), D("1.5"));
    EXPECT_LT(D("-1"), D("0.5"));
    // Written with the same 18 decimals, 1e35 would need 54 digits, more than 128 bits hold; the
    // comparison must still come out right, in both directions and for negative values.
    EXPECT_LT(D("0.000000000000000001"), D("1e35"));
    EXPECT_GT(D("1e35"), D("0.000000000000000001"));
    EXPECT_LT(D("-1e35"), D("-0.1"));
    EXPECT_GT(D("-0.1"), D("-1e35"));
    EXPECT_LT(D("-999999999999999.99"), D("999999999999999.99"));
    EXPECT_EQ(Decimal::compare(D("0.00"), Decimal(0)), 0);
}

TEST(DecimalTest, ConvertsDoublesAndIntegers) {
    // The result has the short decimal form and not the long binary expansion of the double
    // nearest to 0.1.
    EXPECT_EQ(Decimal::fromDouble(0.1).toString(), "0.1");
    EXPECT_EQ(Decimal::fromDouble(1e-7).toString(), "0.0000001");
    EXPECT_EQ(Decimal::fromDouble(123456.789).toString(), "123456.789");
    EXPECT_EQ(Decimal::fromDouble(-2.5).toString(), "-2.5");
    EXPECT_EQ(Decimal::fromDouble(1e21).toString(), "1000000000000000000000");
    // Too small for 18 decimals, a double turns into zero, unlike the text "1e-19", which parse()
    // refuses.
    EXPECT_TRUE(Decimal::fromDouble(1e-30).isZero());
    EXPECT_THROW(Decimal::fromDouble(1e300), DecimalOverflow);
    EXPECT_THROW(Decimal::fromDouble(std::nan("")), DecimalOverflow);
    EXPECT_THROW(Decimal::fromDouble(-INFINITY), DecimalOverflow);

    EXPECT_EQ(D("0.1").toDouble(), 0.1);
    EXPECT_EQ(D("-12345678901234567.89").toDouble(), -12345678901234567.89);
    EXPECT_EQ(D("999999999999999.99").toDouble(), 999999999999999.99);

    EXPECT_EQ(D("-123.99").toInt64(), -123);
    // The fraction is cut off before the range matters, so half a unit beyond the lowest int64_t
    // still converts.
    EXPECT_EQ(D("-9223372036854775808.5").toInt64(), std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(D("9223372036854775808").fitsInt64());
    // A zero before the point counts as one digit.
    EXPECT_EQ(D("0.5").integerDigits(), 1);
    EXPECT_EQ(D("-123.4").integerDigits(), 3);
    EXPECT_EQ(D("999999999999999.99").integerDigits(), 15);
}

}  // namespace
}  // namespace plat::values
