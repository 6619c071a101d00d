#pragma once
// Writing a value as expression text.
//
// For texts that are kept or shown as expressions (a filter's condition, a
// key range), a value is written as a literal that parses back to exactly that
// value and cannot change the structure around it, whatever quotes or
// brackets a text holds.  Where an expression is compiled at once, binding
// the value as a name (Binding::slot) is simpler still.

#include <string>

#include "platform/values/value.h"

namespace plat::expr {

/// "'abc'", "12.50", "(-3)", "{^2005-03-15}", ".T.", ".NULL." ...  Date-times are
/// written to the second.
std::string literal(const values::Value& v);

}  // namespace plat::expr
