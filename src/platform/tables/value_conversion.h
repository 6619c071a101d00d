#pragma once
// Converting a value to the type of another field, for appends between
// tables of different structure: unchanged types pass as they are, texts and
// numbers convert both ways, dates to and from their stored text.  nullopt
// when the value cannot become the field's type.

#include <optional>

#include "platform/tables/dbf/structure.h"
#include "platform/values/value.h"

namespace plat::tables {

std::optional<values::Value> convertValue(const values::Value& value, const dbf::Field& target);

}  // namespace plat::tables
