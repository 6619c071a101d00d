#pragma once
// The calculator's arithmetic, without a window: one line typed by the user
// gives an exact decimal value, or none.
//
// A line is valid when it is made of
//  - numbers: digits with at most one decimal point among them, also first
//    or last (".5" and "5." are numbers);
//  - the operators + - * / between two operands, * and / binding closer,
//    each level taken left to right;
//  - a sign + or - before a number or an opening bracket;
//  - brackets, nested to any depth;
//  - blanks anywhere between these.
// Anything else, an empty line, brackets that do not pair, a division by
// zero and a value beyond what a Decimal holds give no value.  The work is
// done with two stacks, never by recursion, so no line is too long or too
// deep for it.  Quotients keep 16 decimals; everything else is exact.

#include <optional>
#include <string>
#include <string_view>

#include "platform/values/decimal.h"

namespace plat::admin {

/// The value of a line, or nullopt when it is not a valid expression.
std::optional<values::Decimal> evaluateLine(std::string_view line);

/// What the result field shows for a line: the value without trailing
/// zeros ("0.3"), or "?".
std::string resultText(std::string_view line);

}  // namespace plat::admin
