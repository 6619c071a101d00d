#pragma once
// Rounding of amounts, as documents and reports round them.

#include "platform/values/decimal.h"

namespace plat::core {

/// `number` rounded to `places` decimals, halves away from zero (2.345 to
/// 2.35, -2.345 to -2.35); negative places round to tens, hundreds...  Places
/// beyond what a Decimal holds leave the number exact.  Throws
/// values::DecimalOverflow only when the rounded value has more digits than a
/// Decimal keeps.
values::Decimal my_round(const values::Decimal& number, int places);

}  // namespace plat::core
