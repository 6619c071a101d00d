/*
 * Checks Date and DateTime against fixed calendar facts, text forms and limits. Most dates are
 * built through ymd(), and results are compared as dates, day numbers or text. The empty date runs
 * through the tests as a value of its own: it has a blank text form, sorts before the year 1 and
 * survives arithmetic unchanged.
 */
#include "platform/values/date.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace plat::values {
namespace {

// An impossible day is reported as a failure but does not stop the test; the empty date stands in
// for it.
Date ymd(int y, int m, int d) {
    auto date = Date::fromYmd(y, m, d);
    if (!date) ADD_FAILURE() << "no such day " << d << "." << m << "." << y;
    return date.value_or(Date());
}

TEST(DateTest, JulianDaysAndCalendar) {
    EXPECT_EQ(ymd(2000, 1, 1).julianDay(), 2451545);
    EXPECT_EQ(ymd(1970, 1, 1).julianDay(), 2440588);
    EXPECT_EQ(ymd(1, 1, 1).julianDay(), 1721426);
    EXPECT_EQ(ymd(9999, 12, 31).julianDay(), 5373484);
    // Every day of four centuries converts back to itself.
    for (int32_t j = ymd(1899, 12, 1).julianDay(); j < ymd(2301, 1, 1).julianDay(); ++j) {
        const Date d = Date::fromJulianDay(j);
        ASSERT_EQ(Date::fromYmd(d.year(), d.month(), d.day()), d) << j;
    }
    // One day past 31.12.9999, the last day accepted; day number 0 is not an error but the empty
    // date.
    EXPECT_THROW(Date::fromJulianDay(5373485), std::out_of_range);
    EXPECT_TRUE(Date::fromJulianDay(0).isEmpty());
}

TEST(DateTest, LeapYearsAndInvalidDays) {
    EXPECT_TRUE(Date::isLeapYear(2000));
    EXPECT_FALSE(Date::isLeapYear(1900));
    EXPECT_TRUE(Date::isLeapYear(2024));
    EXPECT_FALSE(Date::isLeapYear(2023));
    EXPECT_TRUE(Date::fromYmd(2004, 2, 29));
    EXPECT_FALSE(Date::fromYmd(2005, 2, 29));
    EXPECT_FALSE(Date::fromYmd(1900, 2, 29));
    EXPECT_FALSE(Date::fromYmd(2005, 2, 31));
    EXPECT_FALSE(Date::fromYmd(2005, 13, 1));
    EXPECT_FALSE(Date::fromYmd(0, 1, 1));
    EXPECT_EQ(Date::daysInMonth(2000, 2), 29);
    EXPECT_EQ(Date::daysInMonth(2100, 2), 28);
}

TEST(DateTest, ParsesWorkingEnvironmentText) {
    struct Case {
        std::string_view text;
        // nullopt means the text is refused, while Date() means it is accepted as a blank date.
        std::optional<Date> date;
    };
    // Two-digit years turn over at 50: "49" gives 2049 and "50" gives 1950. A three-digit year is
    // refused, and so is a date with only some parts blank, such as "15.  .05".
    const Case cases[] = {
        {"15.03.05", ymd(2005, 3, 15)},
        {"15.03.2005", ymd(2005, 3, 15)},
        {"01.01.49", ymd(2049, 1, 1)},
        {"01.01.50", ymd(1950, 1, 1)},
        {"31.12.99", ymd(1999, 12, 31)},
        {"29.02.00", ymd(2000, 2, 29)},
        {"1/2/2004", ymd(2004, 2, 1)},
        {"07-11-1917", ymd(1917, 11, 7)},
        {" 5.06.05 ", ymd(2005, 6, 5)},
        {"", Date()},
        {"  .  .  ", Date()},
        {"  .  .    ", Date()},
        {"29.02.05", std::nullopt},
        {"32.01.05", std::nullopt},
        {"01.13.05", std::nullopt},
        {"01.01.005", std::nullopt},
        {"01.01.", std::nullopt},
        {"01.01.05x", std::nullopt},
        {"15.  .05", std::nullopt},
        {"today", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Date::parse(c.text), c.date) << '"' << c.text << '"';
}

TEST(DateTest, TableAndDisplayText) {
    const Date d = ymd(2005, 3, 7);
    EXPECT_EQ(d.toDbf(), "20050307");
    EXPECT_EQ(d.toString(), "07.03.05");
    EXPECT_EQ(d.toLongString(), "07.03.2005");
    EXPECT_EQ(ymd(987, 1, 2).toLongString(), "02.01.0987");
    EXPECT_EQ(Date().toDbf(), "        ");
    EXPECT_EQ(Date().toString(), "  .  .  ");
    EXPECT_EQ(Date().toLongString(), "  .  .    ");
    EXPECT_EQ(Date::fromDbf("20050307"), d);
    // Blank and zero-length fields both give the empty date; a field one character short or with a
    // blank inside is refused.
    EXPECT_EQ(Date::fromDbf("        "), Date());
    EXPECT_EQ(Date::fromDbf(""), Date());
    EXPECT_FALSE(Date::fromDbf("20050230"));
    EXPECT_FALSE(Date::fromDbf("2005030"));
    EXPECT_FALSE(Date::fromDbf("2005 307"));
}

TEST(DateTest, EmptyDateSortsFirstAndStaysEmpty) {
    const Date empty;
    EXPECT_LT(empty, ymd(1, 1, 1));
    EXPECT_LT(ymd(2004, 12, 31), ymd(2005, 1, 1));
    EXPECT_TRUE(empty.addDays(10).isEmpty());
    EXPECT_TRUE(empty.addMonths(1).isEmpty());
    // With an empty date on one side there is no distance to count, so the answer is 0.
    EXPECT_EQ(empty.daysSince(ymd(2005, 1, 1)), 0);
    EXPECT_EQ(empty.dayOfWeek(), 0);
    EXPECT_EQ(empty.year(), 0);
}

TEST(DateTest, DayOfWeekAndArithmetic) {
    EXPECT_EQ(ymd(2000, 1, 1).dayOfWeek(), 7);   // Saturday
    EXPECT_EQ(ymd(2000, 1, 2).dayOfWeek(), 1);   // Sunday
    EXPECT_EQ(ymd(2005, 3, 14).dayOfWeek(), 2);  // Monday
    EXPECT_EQ(ymd(2004, 2, 28).addDays(1), ymd(2004, 2, 29));
    EXPECT_EQ(ymd(2005, 2, 28).addDays(1), ymd(2005, 3, 1));
    EXPECT_EQ(ymd(2005, 3, 1).addDays(-1), ymd(2005, 2, 28));
    EXPECT_EQ(ymd(2005, 1, 31).addMonths(1), ymd(2005, 2, 28));
    EXPECT_EQ(ymd(2004, 1, 31).addMonths(1), ymd(2004, 2, 29));
    // Thirteen months back from March 2005 is February 2004; day 31 is cut to 29, that month's
    // last day in a leap year.
    EXPECT_EQ(ymd(2005, 3, 31).addMonths(-13), ymd(2004, 2, 29));
    EXPECT_EQ(ymd(2005, 12, 15).addMonths(1), ymd(2006, 1, 15));
    EXPECT_EQ(ymd(2005, 3, 1).daysSince(ymd(2005, 2, 1)), 28);
    EXPECT_THROW(ymd(9999, 12, 31).addDays(1), std::out_of_range);
    // The extreme count must be refused as out of range and not wrap round to some valid day.
    EXPECT_THROW(ymd(2005, 1, 1).addDays(INT64_MIN), std::out_of_range);
    EXPECT_THROW(ymd(1, 1, 31).addMonths(-1), std::out_of_range);
}

TEST(DateTimeTest, PartsTextAndOrder) {
    auto t = DateTime::fromParts(2005, 3, 7, 14, 5, 9, 250);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->toString(), "07.03.05 14:05:09");
    EXPECT_EQ(t->hour(), 14);
    EXPECT_EQ(t->minute(), 5);
    EXPECT_EQ(t->second(), 9);
    // 14:05:09 is 50400 + 300 + 9 = 50709 seconds; times 1000 plus 250 gives this figure.
    EXPECT_EQ(t->millisOfDay(), 50709250);
    EXPECT_FALSE(DateTime::fromParts(2005, 3, 7, 24, 0, 0));
    EXPECT_FALSE(DateTime::fromParts(2005, 2, 29, 0, 0, 0));
    EXPECT_EQ(t->addSeconds(10 * 3600).toString(), "08.03.05 00:05:09");
    // A quarter of a second back takes away exactly the 250 milliseconds.
    EXPECT_EQ(t->addSeconds(-0.25).millisOfDay(), 50709000);
    // A negative time of day borrows from the day before: -1 millisecond is the last one of 6
    // March.
    EXPECT_EQ(DateTime(ymd(2005, 3, 7), -1).toString(), "06.03.05 23:59:59");
    EXPECT_EQ(DateTime().toString(), "");
    EXPECT_TRUE(DateTime().addSeconds(5).isEmpty());
    // A time without a date is dropped, so the result is equal to a default DateTime.
    EXPECT_TRUE(DateTime(Date(), 5000).isEmpty());
    EXPECT_EQ(DateTime(Date(), 5000), DateTime());
    EXPECT_LT(DateTime(), *DateTime::fromParts(1, 1, 1, 0, 0, 0));
    EXPECT_LT(*t, t->addSeconds(0.001));
}

}  // namespace
}  // namespace plat::values
