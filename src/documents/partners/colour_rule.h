#pragma once
// The row-colour rule of the partner list (a constant of the profile): an
// expression over the fields of a partner that yields a colour number
// (red + 256 * green + 65536 * blue) for the row's background.
//
// The rule is typed by a user, so it is checked before the list runs it:
// it may name the fields of `postav` (bare or as postav.field), numbers,
// quoted texts, comparisons and the logical operators, IIF(condition, a, b)
// and RGB(red, green, blue), and nothing else.  A rule that does not pass
// is not run at all; a rule that fails on a row, or yields something that
// is not a number, leaves that row its usual colours.

#include <optional>
#include <string>
#include <string_view>

namespace plat::tables {
class Table;
}

namespace plat::documents {

/// Why `rule` may not colour the rows of `table` (a Russian message with the
/// place of the fault), or nullopt when it may.  An empty rule is no fault.
std::optional<std::string> colourRuleFault(std::string_view rule, tables::Table& table);

}  // namespace plat::documents
