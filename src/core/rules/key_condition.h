#pragma once
// The condition that restricts a field to a set of marked keys.
//
// The selection grid and the report selection pages write their marked keys
// as a key list: one key alone, or several keys each preceded by a comma
// (",42,7,19").  `Make_condition` turns the list into a term of the
// expression language that is appended to a larger condition, so it begins
// with a blank and ".and.":
//
//   1 key          " .and. field = 42"
//   2 to 24 keys   " .and. INLIST(field,42,7,19)"
//   25 and more    " .and. ','+ALLTRIM(LEFT(TRANSFORM(field),15))+',' $ ',42,7,19,'"
//
// In the last form each key is compared as text, at most 15 characters of
// it, within the comma-framed list.  A count below 1 gives " .and. .F.": no
// key, no row.
//
// Keys never become expression code.  A key that is a number ("42", "-1.5")
// or a complete text constant ('A', "A", [A]) is written as it stands; any
// other key is written as a text constant holding it.  The long form carries
// the whole list as one text constant.  `field` is the program's own
// expression and is written unchanged.

#include <string>
#include <string_view>

namespace plat::core {

/// The most keys that the short list form holds.
inline constexpr int kMaxListedKeys = 24;

/// The condition term for `count` keys of `keys` over `field`.
std::string Make_condition(std::string_view field, std::string_view keys, int count);

}  // namespace plat::core
