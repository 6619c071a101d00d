#pragma once
// A sheet column's letters and back: 1 is "A", 26 "Z", 27 "AA", 702 "ZZ",
// 703 "AAA".  The one place that counts in letters, for every layer that
// writes cell addresses.

#include <string>
#include <string_view>

namespace plat::sheets {

/// The letters of column `column` (from 1); a column below 1 counts as 1.
std::string columnLetters(int column);

/// The column of upper-case letters ("AB" is 28); 0 when the text is empty
/// or holds anything but the letters A to Z.
int columnOfLetters(std::string_view letters);

}  // namespace plat::sheets
