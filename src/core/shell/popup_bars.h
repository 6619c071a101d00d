#pragma once
// NextBarId: the number that the next bar added to a popup menu takes.
//
// The popup is found by its object name, in any letter case, among the menus
// of every window; its bars are counted with their separators.  The program's
// own menus add bars as closures and need no number (the command registry
// appends them); the number is for a caller that builds a popup bar by bar.

#include <string>
#include <string_view>

namespace plat::core {

/// The bars of the popup plus one, as text; "1" when no popup has that name.
std::string NextBarId(std::string_view popup);

}  // namespace plat::core
