#pragma once
// The fields of a query's result cursor, from its columns and its values.
//
// A column that shows a field plainly keeps that field's definition while
// every value fits it (a UNION may bring wider ones); otherwise the values
// decide: numbers give N with the most decimals any value has and the width
// the widest needs (beyond 20 digits a B), dates D, date-times T, texts C of
// the longest text (beyond 254 characters M), a mixture texts.  A column
// without any value is C(1).  A column that holds null somewhere accepts
// null.  Names come from the column names: upper case, letters of the
// Latin alphabet, digits and "_", at most 10, made unique.

#include <string>
#include <vector>

#include "platform/tables/dbf/structure.h"
#include "platform/values/value.h"

namespace plat::tables::sql {

struct ResultColumn {
    std::string name;
    const dbf::Field* origin = nullptr;
};

using ResultRow = std::vector<values::Value>;

std::vector<dbf::FieldDef> resultFields(const std::vector<ResultColumn>& columns,
                                        const std::vector<ResultRow>& rows);

/// A value as its result field takes it ('' as the empty date of a D field,
/// a number as the text of a C one).
values::Value fitValue(const values::Value& value, const dbf::FieldDef& field);

}  // namespace plat::tables::sql
