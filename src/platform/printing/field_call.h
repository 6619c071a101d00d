#pragma once
// A field that is one call of a function, told apart from any other
// expression so that a call the report's functions do not hold can be asked
// of the program (box_text.h).  Internal to the box texts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::printing::detail {

struct CallText {
    std::string name;               // as written
    std::vector<std::string> args;  // as written, trimmed; "" for one left out
};

/// The field holds "&" outside its quotes: its value is the program's.
bool asksValue(std::string_view field);

/// "Name(a, b, c)" and nothing more around it, blanks aside; nullopt for any
/// other field.  Commas inside quotes, brackets and parentheses do not part
/// arguments.  "Name()" has no arguments.
std::optional<CallText> splitCall(std::string_view field);

}  // namespace plat::printing::detail
