// The period picker's rules: the kind proposed for two dates, the
// sub-choices each kind keeps, and the period each choice makes.
#include "admin/desk/period_rules.h"

#include <gtest/gtest.h>

#include "core/rules/periods.h"

namespace plat::admin {
namespace {

using values::Date;
using K = PeriodKindChoice;

// The optional is dereferenced unchecked, so only dates that exist may be passed.
Date d(int y, int m, int day) {
    return *Date::fromYmd(y, m, day);
}
// The rules take today as an argument, so this fixed day stands in for the clock and the results
// do not change with the date of the run.
const Date kToday = d(2026, 6, 15);

TEST(PeriodPicker, ProposesTheKindThatTheDatesMake) {
    struct Case {
        Date start, end;
        PeriodChoice proposed;
    };
    // Several kinds can fit the same dates, and the rows fix which one wins. January 1 to June 30
    // is also a run of whole months, but the quarter is proposed; a single day stays a day even
    // when it ends a month. A start that opens neither the year, the quarter nor the month leaves
    // only the free kind, unless both dates are equal.
    for (const Case& c : {
             Case{d(2024, 4, 1), d(2024, 6, 30), {K::Quarter, 1}},
             Case{d(2024, 1, 1), d(2024, 12, 31), {K::Quarter, 2}},
             Case{d(2024, 1, 1), d(2024, 6, 30), {K::Quarter, 2}},
             Case{d(2024, 4, 1), d(2024, 9, 30), {K::Free, 1}},  // half a year from April
             Case{d(2024, 5, 1), d(2024, 5, 31), {K::Month, 1}},
             Case{d(2024, 1, 1), d(2024, 5, 31), {K::Month, 2}},
             Case{d(2024, 4, 1), d(2024, 5, 31), {K::Month, 3}},
             Case{d(2024, 1, 1), d(2024, 5, 15), {K::Day, 2}},
             Case{d(2024, 4, 1), d(2024, 5, 15), {K::Day, 3}},
             Case{d(2024, 5, 1), d(2024, 5, 15), {K::Day, 4}},
             Case{d(2024, 5, 15), d(2024, 5, 15), {K::Day, 1}},
             Case{d(2024, 3, 31), d(2024, 3, 31), {K::Day, 1}},  // one day, also a month's last
             Case{d(2024, 5, 2), d(2024, 5, 20), {K::Free, 1}},
             Case{d(2024, 5, 2), d(2024, 5, 31), {K::Free, 1}},
             Case{d(2023, 10, 1), d(2024, 3, 31), {K::Free, 1}},  // two years: always free
             Case{d(2023, 1, 1), d(2024, 12, 31), {K::Free, 1}},
             Case{Date(), Date(), {K::Day, 1}},         // both today
             Case{d(2026, 6, 1), Date(), {K::Day, 4}},  // the end is today, 15.06
         }) {
        EXPECT_EQ(proposeChoice(c.start, c.end, kToday), c.proposed)
            << c.start.toString() << " - " << c.end.toString();
    }
}

TEST(PeriodPicker, EachKindKeepsOnlyItsOwnSubChoices) {
    EXPECT_EQ(subChoices(K::Quarter), 2);
    EXPECT_EQ(subChoices(K::Month), 3);
    EXPECT_EQ(subChoices(K::Day), 4);
    EXPECT_EQ(subChoices(K::Free), 0);
    // A sub-choice the new kind lacks falls back to the first and is not clipped to the last: 4
    // under Month becomes 1, not 3.
    EXPECT_EQ(keptSub(K::Month, 4), 1);  // from "День" with sub-choice 4
    EXPECT_EQ(keptSub(K::Quarter, 3), 1);
    EXPECT_EQ(keptSub(K::Quarter, 2), 2);
    EXPECT_EQ(keptSub(K::Day, 4), 4);
    EXPECT_EQ(unitCaption(K::Month), "Месяц");
}

TEST(PeriodPicker, MakesThePeriodOfEachChoice) {
    PeriodInputs in;
    // The count stands for a whole month, so the 10th is lost and only May matters: the quarter
    // made from it is April to June.
    in.quarterCount = core::data_to_mcount(d(2024, 5, 10));
    in.monthCount = in.quarterCount;
    in.day = d(2024, 5, 15);
    in.freeStart = d(2023, 12, 3);
    in.freeEnd = d(2024, 2, 9);
    struct Case {
        PeriodChoice choice;
        Period made;
    };
    // One set of inputs serves all the rows, since each kind reads its own fields; the free dates
    // lie in other years so that a mix-up would show.
    for (const Case& c : {
             Case{{K::Quarter, 1}, {d(2024, 4, 1), d(2024, 6, 30)}},
             Case{{K::Quarter, 2}, {d(2024, 1, 1), d(2024, 6, 30)}},
             Case{{K::Month, 1}, {d(2024, 5, 1), d(2024, 5, 31)}},
             Case{{K::Month, 2}, {d(2024, 1, 1), d(2024, 5, 31)}},
             Case{{K::Month, 3}, {d(2024, 4, 1), d(2024, 5, 31)}},
             Case{{K::Day, 1}, {d(2024, 5, 15), d(2024, 5, 15)}},
             Case{{K::Day, 2}, {d(2024, 1, 1), d(2024, 5, 15)}},
             Case{{K::Day, 3}, {d(2024, 4, 1), d(2024, 5, 15)}},
             Case{{K::Day, 4}, {d(2024, 5, 1), d(2024, 5, 15)}},
             Case{{K::Free, 1}, {d(2023, 12, 3), d(2024, 2, 9)}},
         }) {
        EXPECT_EQ(makePeriod(c.choice, in), c.made)
            << static_cast<int>(c.choice.kind) << "/" << c.choice.sub;
    }
    // Only the day is cleared. The month and quarter counts are still set, and the Day kind must
    // not fall back on them.
    in.day = Date();
    EXPECT_EQ(makePeriod({K::Day, 3}, in), (Period{}));  // no day: two empty dates
}

TEST(PeriodPicker, StepsOfThreeMonthsWalkTheQuarters) {
    PeriodInputs in;
    in.quarterCount = core::data_to_mcount(d(2024, 5, 1));
    std::vector<Date> ends;
    // Starting from May, the steps reach August and November. The count need not stand on a
    // quarter's first month, as each lies inside its own quarter.
    for (int step = 0; step < 3; ++step, in.quarterCount += 3)
        ends.push_back(makePeriod({K::Quarter, 1}, in).end);
    EXPECT_EQ(ends, (std::vector<Date>{d(2024, 6, 30), d(2024, 9, 30), d(2024, 12, 31)}));
}

TEST(PeriodPicker, TheStatusLineShowsBothDates) {
    EXPECT_EQ(statusText({d(2024, 4, 1), d(2024, 6, 30)}), "Выбран период с 01.04.24 по 30.06.24");
}

}  // namespace
}  // namespace plat::admin
