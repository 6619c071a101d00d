#pragma once
// The decimal text of N and F fields.  Internal to the .dbf format code.

#include <optional>
#include <string>
#include <string_view>

#include "platform/values/decimal.h"

namespace plat::tables::dbf {

/// The number in a field's text.  Blanks (and zero bytes) around it are
/// ignored and an all-blank field reads as 0; nullopt when the text is no
/// number.
std::optional<values::Decimal> parseFieldNumber(std::string_view text);

/// `value` rounded half away from zero to `decimals` places, as right-aligned
/// text of exactly `width` characters; nullopt when it does not fit.  A
/// leading "0" before the point is dropped when only that makes it fit.
std::optional<std::string> formatFieldNumber(const values::Decimal& value, int width, int decimals);

}  // namespace plat::tables::dbf
