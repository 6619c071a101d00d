/*
 * Lays a month out as a grid of cells numbered down the weekdays and then across the weeks, and
 * finds or moves between cells by that number. monthCells fills the array that cellOf searches,
 * while movedCell is plain arithmetic on the number and may land on a blank cell.
 */
#include "admin/desk/month_cells.h"

#include <cstdio>

#include "core/rules/periods.h"

namespace plat::admin {

using values::Date;

int weekdayRow(Date date) {
    // dayOfWeek counts from Sunday as 1: Monday 2 gives 1 and Sunday 1 gives 7.
    return (date.dayOfWeek() + 5) % 7 + 1;
}

MonthCells monthCells(Date date) {
    MonthCells cells{};
    Date day = *Date::fromYmd(date.year(), date.month(), 1);
    const int month = day.month();
    for (int n = weekdayRow(day); n <= kCalendarCells && day.month() == month; ++n) {
        cells[static_cast<size_t>(n - 1)] = day;
        // Leaves on the last day itself, so no date beyond the month is computed.
        if (day.day() == Date::daysInMonth(day.year(), month)) break;
        day = day.addDays(1);
    }
    return cells;
}

int cellOf(const MonthCells& cells, Date date) {
    // Blank cells hold the empty date too, so without this test an empty date would match one of
    // them.
    if (date.isEmpty()) return 0;
    for (int n = 1; n <= kCalendarCells; ++n)
        if (cells[static_cast<size_t>(n - 1)] == date) return n;
    return 0;
}

// Adding 6 or 5 before the remainder steps back by one without going negative: Up from 1 gives 7,
// Left from 3 gives 38.
int movedCell(int n, CellMove move) {
    const int column = (n - 1) / 7;  // 0 to 5
    const int row = (n - 1) % 7;     // 0 to 6
    switch (move) {
        case CellMove::Up:
            return column * 7 + (row + 6) % 7 + 1;
        case CellMove::Down:
            return column * 7 + (row + 1) % 7 + 1;
        case CellMove::Right:
            return (column + 1) % 6 * 7 + row + 1;
        case CellMove::Left:
            return (column + 5) % 6 * 7 + row + 1;
    }
    return n;
}

std::string monthCaption(Date date) {
    return core::RMonth(date.month()).value_or("") + "  " + std::to_string(date.year());
}

}  // namespace plat::admin
