#pragma once
// The journals' queries fill a cursor of a fixed shape, whatever the rows
// hold: each column of the statement goes into the cursor's field of the
// same name, a null value as an empty one.

#include <string>
#include <vector>

#include "platform/values/value.h"

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::admin::journals {

/// Runs `sql` with the positional values `values` and appends its rows to
/// `result`, which is then on its first row.
void appendQueryRows(tables::DataSession& session, const std::string& sql,
                     const std::vector<values::Value>& values, tables::Table& result);

}  // namespace plat::admin::journals
