#pragma once
// Small services for values and texts: cell addresses of a sheet, rounding
// of marked-up prices, words of a text, and new unique keys.
//
// Each works on its arguments alone: no file, table or window, and no state
// kept between calls, except NewId, which draws from the system's random
// source (on the program's thread).  None reports to the user.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/decimal.h"
#include "platform/values/value.h"

namespace plat::core {

/// Row_to_Ex: the column letters of column 1..702 ("A".."Z", "AA".."ZZ");
/// empty outside that range.
std::string Row_to_Ex(int column);
/// R1C1: the A1-style address of a cell (row 5, column 28 gives "AB5").
std::string R1C1(int row, int column);

/// round_perc: `sum` increased by `percent` per cent and rounded by `rule`:
/// 1 whole units, 2 to a half unit ending in .5, 3 tenths, 4 to a twentieth
/// ending in 5; any other code two decimals.
values::Decimal round_perc(const values::Decimal& sum, const values::Decimal& percent, int rule);

/// ICase: the value after the first true condition of (condition, value)
/// pairs; with an odd count the last value is the result when none holds;
/// otherwise (and with fewer than two values) false.
values::Value ICase(std::span<const values::Value> arguments);

/// GetSlov: word `number` (from 1) of the trimmed text, words separated by
/// white space; empty when there are fewer.
std::string GetSlov(std::string_view text, int number);

/// Allt_Array: trims both ends of every element of column `column` (from 1).
void Allt_Array(std::vector<std::vector<std::string>>& rows, size_t column);

/// StrToInt: the first four bytes of the text's Windows-1251 form as a
/// little-endian signed 32-bit integer (fewer bytes: those present); 0 for
/// a value that is not text.
int32_t StrToInt(const values::Value& text);

/// Transf_val: empty for 0, else the number without trailing zero decimals.
std::string Transf_val(const values::Decimal& value);

/// The number at the start of a text as the expression language's VAL reads
/// a whole number ("12abc" 12, "" 0).
long long leadingInteger(std::string_view text);

/// NewId: 32 upper-case hexadecimal digits of a new random unique key.
std::string NewId();

}  // namespace plat::core
