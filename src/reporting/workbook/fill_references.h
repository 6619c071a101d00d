#pragma once
// Moving A1 formulas as the sheet moves them: a formula copied to another
// cell keeps its relative references relative, and rows inserted above a
// referenced cell carry the reference along with the cell.

#include <functional>
#include <string>

namespace plat::reporting::workbook {

/// `formula` as it reads after a copy `rowShift` rows down and `columnShift`
/// columns right (absolute parts stay), with every row number of the result
/// then passed through `rowOf` (a row of the sheet before rows were inserted
/// to the row the same cell stands in afterwards).  References to other
/// sheets and texts in quotes are left alone.
std::string moveA1(const std::string& formula, int rowShift, int columnShift,
                   const std::function<int(int)>& rowOf = {});

/// The column of the first cell reference in an A1 formula, 0 when none.
int firstReferenceColumn(const std::string& formula);

/// The column number of column letters ("A" 1, "AA" 27), 0 when `letters`
/// are none.
int columnOfLetters(const std::string& letters);

}  // namespace plat::reporting::workbook
