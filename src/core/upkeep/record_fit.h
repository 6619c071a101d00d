#pragma once
// Fitting a value of an old field into the field of a rebuilt table.
//
// Values of unchanged fields pass unchanged and widened fields keep their
// values.  A text longer than its new width is cut; a number is rounded to
// the new decimals and emptied when its digits no longer fit; a value that
// cannot become the new type is left empty.  Every such change is reported
// as lost, so that the caller keeps the old data.  Blanks a narrower text
// field drops are not a loss.

#include <optional>

#include "platform/tables/dbf/structure.h"
#include "platform/values/value.h"

namespace plat::core {

struct FittedValue {
    /// nullopt: the field stays empty.
    std::optional<values::Value> value;
    bool lost = false;
};

FittedValue fitValue(const values::Value& value, const tables::dbf::Field& target);

}  // namespace plat::core
