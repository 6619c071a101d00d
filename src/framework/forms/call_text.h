#pragma once
// A call written as text, "show_id(12, 'abc', .T.)": the name of a method
// and its values.  Values are numbers, texts in quotes or square brackets,
// and .T. or .F.; an empty list passes none.  What is not a value of these
// kinds is kept as its text.

#include <string>
#include <string_view>
#include <vector>

#include "platform/values/value.h"

namespace plat::framework {

struct CallText {
    std::string method;
    std::vector<values::Value> arguments;
};

/// The call of `text`; a text without "(" is a method without values.
CallText parseCall(std::string_view text);

}  // namespace plat::framework
