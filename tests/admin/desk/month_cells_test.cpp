// The calendar's cells: where the first day stands, how far a month
// reaches, and where the arrows lead.
#include "admin/desk/month_cells.h"

#include <gtest/gtest.h>

namespace plat::admin {
namespace {

using values::Date;

Date day(int y, int m, int d) {
    return *Date::fromYmd(y, m, d);
}

TEST(MonthCells, TheFirstDayStandsInColumnOneInTheRowOfItsWeekday) {
    struct Case {
        Date any;   // a day of the month
        int first;  // the cell of the 1st
        int last;   // the cell of the last day
    };
    for (const Case& c : {
             Case{day(2024, 1, 20), 1, 31},  // begins on a Monday
             Case{day(2024, 9, 3), 7, 36},   // on a Sunday: cells 1 to 6 blank
             Case{day(2026, 8, 31), 6, 36},  // a Saturday, 31 days: reaches column 6
             Case{day(2026, 3, 15), 7, 37},  // a Sunday, 31 days: the last cell used
             Case{day(2027, 2, 1), 1, 28},   // 28 days from a Monday: four columns
             Case{day(2024, 2, 29), 4, 32},  // a leap February from a Thursday
         }) {
        const MonthCells cells = monthCells(c.any);
        EXPECT_EQ(cellOf(cells, day(c.any.year(), c.any.month(), 1)), c.first) << c.any.toString();
        const Date last =
            day(c.any.year(), c.any.month(), Date::daysInMonth(c.any.year(), c.any.month()));
        EXPECT_EQ(cellOf(cells, last), c.last) << c.any.toString();
        int shown = 0;
        for (int n = 1; n <= kCalendarCells; ++n) {
            const Date d = cells[static_cast<size_t>(n - 1)];
            if (d.isEmpty()) continue;
            ++shown;
            EXPECT_EQ(weekdayRow(d), (n - 1) % 7 + 1) << d.toString();
        }
        EXPECT_EQ(shown, last.day());
    }
}

TEST(MonthCells, ArrowsWrapWithinTheColumnAndAcrossTheColumns) {
    struct Case {
        int from;
        CellMove move;
        int to;
    };
    for (const Case& c :
         {Case{9, CellMove::Up, 8}, Case{8, CellMove::Up, 14},  // Monday to Sunday
          Case{14, CellMove::Down, 8}, Case{10, CellMove::Down, 11}, Case{3, CellMove::Right, 10},
          Case{38, CellMove::Right, 3}, Case{10, CellMove::Left, 3}, Case{4, CellMove::Left, 39}}) {
        EXPECT_EQ(movedCell(c.from, c.move), c.to) << c.from;
    }
}

TEST(MonthCells, TheCaptionNamesTheMonthAndTheYear) {
    EXPECT_EQ(monthCaption(day(2024, 3, 15)), "Март  2024");
    EXPECT_EQ(monthCaption(day(2025, 12, 1)), "Декабрь  2025");
}

}  // namespace
}  // namespace plat::admin
