#pragma once
// The calendar's month as 42 cells, without a window.
//
// Cell n (1 to 42) stands in week column ceil(n / 7), 1 to 6 from the
// left, and in weekday row (n - 1) mod 7 + 1, Monday at the top to Sunday
// at the bottom.  The first day of the month takes the row of its weekday
// in column 1; the days after it fill the rows downwards and then the next
// column.  Cells before the first day and after the last are blank.

#include <array>
#include <string>

#include "platform/values/date.h"

namespace plat::admin {

constexpr int kCalendarCells = 42;

/// The dates of cells 1 to 42 (index 0 is cell 1); blank cells hold the
/// empty date.
using MonthCells = std::array<values::Date, kCalendarCells>;

/// The cells of the month that holds `date` (a real date).
MonthCells monthCells(values::Date date);
/// The number of the cell that holds `date`, or 0 when it is not shown.
int cellOf(const MonthCells& cells, values::Date date);
/// Monday 1 ... Sunday 7.
int weekdayRow(values::Date date);

/// The arrow keys between cells.
enum class CellMove { Up, Down, Left, Right };
/// The cell an arrow leads to from cell `n`: up and down within the week
/// column, wrapping from Monday to Sunday and back; left and right to the
/// same weekday a column away, wrapping from column 6 to 1 and back.
int movedCell(int n, CellMove move);

/// The window's caption for a month: "Март  2024" (name, two blanks, year).
std::string monthCaption(values::Date date);

}  // namespace plat::admin
