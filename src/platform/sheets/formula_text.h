#pragma once
// Formula texts between Excel's notation (English names, commas, "Sheet!A1")
// and the one the office's programming interface reads and writes (its own
// English names, ";" between arguments, "$Sheet.A1", "~" for a union, "!"
// for an intersection, "|" between the rows of an array).  References are
// A1 in both, so a formula keeps its cells; only the punctuation, the sheet
// prefixes and the few function names that differ are rewritten.

#include <functional>
#include <string>
#include <string_view>

namespace plat::sheets {

/// Renames a function (upper case, without Excel's "_xlfn." prefix); returns
/// the name unchanged when it has no other name.
using FunctionNames = std::function<std::string(const std::string&)>;

/// "=IF(A1>0,1,2)" -> "=IF(A1>0;1;2)".  A text that does not begin with "="
/// is returned unchanged.
std::string excelToOffice(std::string_view formula, const FunctionNames& rename = {});
/// The way back: "=SUM($'Лист 1'.A1:B2)" -> "=SUM('Лист 1'!A1:B2)".
std::string officeToExcel(std::string_view formula, const FunctionNames& rename = {});

/// The formula with every relative row number written as its distance from
/// `row`, the row the formula stands in: formulas copied down a column share
/// it.  Empty when the formula holds what copying would change otherwise
/// (whole rows such as "3:5").
std::string rowPattern(std::string_view formula, int row);

/// Whether `word` is an A1 reference part: "A1", "$B$7", "C", "$D", "12".
bool isReferenceWord(std::string_view word);

}  // namespace plat::sheets
