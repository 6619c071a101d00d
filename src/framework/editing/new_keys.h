#pragma once
// New keys of a table.  The caller holds the table's named lock (the lock
// record that the form dictionary's lock_num names), so no other form or
// workstation computes a key for the table meanwhile.
//
// - Numbered tables: the largest key among the visible records plus 1, or 1
//   for a table without records.  Records marked deleted are not seen, so
//   the key of a deleted record that was the largest is issued again.
// - Tables flagged Is_NewId: 32 upper-case hexadecimal digits of a new
//   unique key.
//
// A key field that is neither numeric nor a new unique key cannot be
// numbered: the answer is then the logical false, which the edit form
// reports as a coding failure.

#include <string_view>

#include "platform/values/value.h"

namespace plat::tables {
class Table;
}

namespace plat::framework {

/// getnewid: the next key of `keyField` in `table`, or false.  Reads through
/// a cursor of its own, so the table's position and order stay.
values::Value getnewid(tables::Table& table, std::string_view keyField, bool isNewId);

}  // namespace plat::framework
