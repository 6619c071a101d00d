// Names of days and months, tests of days, month counts and periods.

#include "core/rules/periods.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace plat::core {
namespace {

using values::Date;
using values::Value;

// Checks the calendar rules on worked dates and then by walking long stretches of the calendar.
// Month counts and dates are converted both ways, and the first and last days of periods are held
// against the day tests, so that the functions confirm one another. The helper ymd dereferences
// the result of fromYmd and must be given a date that exists.
Date ymd(int y, int m, int d) {
    return *Date::fromYmd(y, m, d);
}

TEST(Names, DaysOfTheWeek) {
    // The index is the day number, with Sunday as 1; the empty entries at 0 and 8 stand for
    // numbers just outside the week.
    const std::vector<std::string> expected = {
        "", "Воскресение", "Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота", ""};
    for (int n = 0; n <= 8; ++n) EXPECT_EQ(RWeek(n), expected[n]) << n;
    EXPECT_EQ(RWeek(-1), "");
    // dayOfWeek numbers days the same way, so its result can be passed on directly: a Tuesday is
    // 3.
    EXPECT_EQ(RWeek(ymd(2005, 3, 15).dayOfWeek()), "Вторник");
}

TEST(Names, Months) {
    const char* expected[] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                              "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(RMonth(m), expected[m - 1]);
    // Unlike RWeek, which answers an empty text, RMonth gives a result that tests as false when
    // the number is no month.
    EXPECT_FALSE(RMonth(0));
    EXPECT_FALSE(RMonth(13));
}

TEST(DtToDate, CutsTheTimeAndPassesOtherValues) {
    EXPECT_EQ(DtToDate(*values::DateTime::fromParts(2005, 3, 15, 23, 59, 59)),
              Value(ymd(2005, 3, 15)));
    // An empty date with time becomes an empty date, not an empty value of another kind.
    EXPECT_EQ(DtToDate(Value(values::DateTime())), Value(Date()));
    for (const Value& v : {Value(), Value(ymd(2005, 3, 15)), Value("15.03.2005"), Value(7)})
        EXPECT_EQ(DtToDate(v), v) << v.toDisplay();
}

TEST(DayTests, Table) {
    struct Case {
        Date date;
        bool first, last, beginYear, beginQuarter, endQuarter;
    };
    // The February rows separate the leap rules: 28 February is the last day in 1900, which is
    // divisible by 100 but not by 400, and not in 2000. The empty date fails all five tests.
    const std::vector<Case> cases = {
        {ymd(2005, 1, 1), true, false, true, true, false},
        {ymd(2005, 3, 31), false, true, false, false, true},
        {ymd(2005, 4, 1), true, false, false, true, false},
        {ymd(2005, 5, 1), true, false, false, false, false},
        {ymd(2005, 6, 30), false, true, false, false, true},
        {ymd(2005, 6, 29), false, false, false, false, false},
        {ymd(2005, 12, 31), false, true, false, false, true},
        {ymd(2005, 2, 28), false, true, false, false, false},
        {ymd(2004, 2, 29), false, true, false, false, false},
        {ymd(2004, 2, 28), false, false, false, false, false},
        {ymd(1900, 2, 28), false, true, false, false, false},
        {ymd(2000, 2, 28), false, false, false, false, false},
        {ymd(2005, 11, 30), false, true, false, false, false},
        {Date(), false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toLongString());
        EXPECT_EQ(Is_FirstDate(c.date), c.first);
        EXPECT_EQ(Is_LastDate(c.date), c.last);
        EXPECT_EQ(Is_BeginYear(c.date), c.beginYear);
        EXPECT_EQ(Is_BeginQuarter(c.date), c.beginQuarter);
        EXPECT_EQ(Is_EndQuarter(c.date), c.endQuarter);
    }
}

TEST(MonthCount, WorkedValues) {
    // Months are counted from December 1800 as 0, so March 2005 is (2005 - 1801) * 12 + 3 = 2451;
    // the day plays no part.
    EXPECT_EQ(data_to_mcount(ymd(2005, 3, 15)), 2451);
    EXPECT_EQ(data_to_mcount(ymd(1800, 12, 31)), 0);
    EXPECT_EQ(data_to_mcount(ymd(1801, 1, 1)), 1);
    EXPECT_EQ(count_to_date(2451), ymd(2005, 3, 1));
    EXPECT_EQ(count_to_date(2451, true), ymd(2005, 3, 31));
    EXPECT_EQ(count_to_date(2450, true), ymd(2005, 2, 28));
    // The last day depends on the year: 2438 is February 2004, twelve months before 2450, and ends
    // on the 29th.
    EXPECT_EQ(count_to_date(2438, true), ymd(2004, 2, 29));
    EXPECT_EQ(count_to_date(0), ymd(1800, 12, 1));
    // Counts go on below zero: -1 is November 1800.
    EXPECT_EQ(count_to_date(-1, true), ymd(1800, 11, 30));
    EXPECT_EQ(Get_dStr(2451), "Март 2005 ");
    // The quarter is that of the counted month, and the text ends in a space; below, the year 987
    // is padded to four digits.
    EXPECT_EQ(Get_dStr(2451, true), "1 квартал 2005 ");
    EXPECT_EQ(Get_dStr(2460, true), "4 квартал 2005 ");
    EXPECT_EQ(Get_dStr(2460), "Декабрь 2005 ");
    EXPECT_EQ(Get_dStr(data_to_mcount(ymd(987, 7, 1))), "Июль 0987 ");
}

TEST(MonthCount, RefusesWhatNamesNoMonth) {
    EXPECT_THROW(data_to_mcount(Date()), std::invalid_argument);
    // The limits come from the first and last months of years 1 to 9999: (1 - 1801) * 12 + 1 =
    // -21599 and (9999 - 1801) * 12 + 12 = 98388. Both ends still convert, and one step beyond
    // either throws.
    const int lowest = data_to_mcount(ymd(1, 1, 1));
    const int highest = data_to_mcount(ymd(9999, 12, 31));
    EXPECT_EQ(count_to_date(lowest), ymd(1, 1, 1));
    EXPECT_EQ(count_to_date(highest, true), ymd(9999, 12, 31));
    EXPECT_THROW(count_to_date(lowest - 1), std::out_of_range);
    EXPECT_THROW(count_to_date(highest + 1), std::out_of_range);
    EXPECT_THROW(Get_dStr(highest + 1), std::out_of_range);
}

TEST(Periods, WorkedValues) {
    // The last argument asks for the end of the period instead of its start: 15 May 2005 lies in
    // the quarter from 1 April to 30 June.
    EXPECT_EQ(get_FirstDate(ymd(2005, 5, 15), PeriodKind::Quarter, true), ymd(2005, 6, 30));
    EXPECT_EQ(get_FirstDate(ymd(2005, 5, 15), PeriodKind::Quarter), ymd(2005, 4, 1));
    EXPECT_EQ(get_FirstDate(ymd(2005, 5, 15), PeriodKind::Year), ymd(2005, 1, 1));
    EXPECT_EQ(get_FirstDate(ymd(2005, 5, 15), PeriodKind::Year, true), ymd(2005, 12, 31));
    EXPECT_EQ(get_FirstDate(ymd(2004, 2, 10), PeriodKind::Month, true), ymd(2004, 2, 29));
    EXPECT_EQ(get_FirstDate(ymd(2005, 12, 31), PeriodKind::Quarter), ymd(2005, 10, 1));
    EXPECT_TRUE(get_FirstDate(Date(), PeriodKind::Month).isEmpty());
    // An empty date is passed through as empty, but a period kind outside the enumeration throws.
    EXPECT_THROW(get_FirstDate(ymd(2005, 5, 15), static_cast<PeriodKind>(4)),
                 std::invalid_argument);
}

// Over two and a half centuries: every month count gives a month whose first
// day begins a month and whose last day is followed by one.
TEST(Periods, MonthCountsCoverTheCalendar) {
    for (int count = data_to_mcount(ymd(1890, 1, 1)); count <= data_to_mcount(ymd(2140, 12, 1));
         ++count) {
        const Date first = count_to_date(count), last = count_to_date(count, true);
        ASSERT_TRUE(Is_FirstDate(first) && Is_LastDate(last)) << count;
        ASSERT_EQ(data_to_mcount(first), count);
        ASSERT_EQ(data_to_mcount(last), count);
        // The day after one month's end has to be the start of the next count, which rules out
        // gaps and overlaps between months.
        ASSERT_EQ(last.addDays(1), count_to_date(count + 1)) << count;
    }
}

// Every day of a run of years lies in its month, quarter and year.
TEST(Periods, EveryDayLiesInItsPeriods) {
    // The range includes 1900 and 2100, which are not leap years, and 2000, which is.
    for (Date d = ymd(1896, 1, 1); d <= ymd(2105, 12, 31); d = d.addDays(1)) {
        for (PeriodKind kind : {PeriodKind::Month, PeriodKind::Quarter, PeriodKind::Year}) {
            const Date first = get_FirstDate(d, kind), last = get_FirstDate(d, kind, true);
            ASSERT_LE(first, d);
            ASSERT_LE(d, last);
            ASSERT_TRUE(Is_FirstDate(first)) << d.toLongString();
            ASSERT_TRUE(Is_FirstDate(last.addDays(1))) << d.toLongString();
            // The day after a period must be the first day of the next period of the same kind, so
            // starting from it gives the same day back.
            ASSERT_EQ(get_FirstDate(last.addDays(1), kind), last.addDays(1));
            if (kind == PeriodKind::Quarter) {
                ASSERT_TRUE(Is_BeginQuarter(first) && Is_EndQuarter(last)) << d.toLongString();
            } else if (kind == PeriodKind::Year) {
                // The end of a year is tested through the day after it, which must begin a year.
                ASSERT_TRUE(Is_BeginYear(first) && Is_BeginYear(last.addDays(1)));
            }
        }
    }
}

}  // namespace
}  // namespace plat::core
