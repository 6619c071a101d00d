#pragma once
// A list's rows sorted in memory by the value of an expression: the record
// numbers of the rows that the table's view shows (its filter, the deleted
// rule, the condition of its order's tag) and that meet `condition`,
// ordered by the expression's value in the machine (byte-order) collation
// of the table's code page, equal values by record number.  Descending
// walks the same order backwards.
//
// The table's own order and pointer are untouched.  The rows are read
// once, in record order; what is kept is four bytes a row.  A large table
// on disk is read by `workers` threads (0: as many as its size and the
// machine call for), each over a run of the file in a read-only data
// session of its own; where that cannot serve (a cursor in memory, sole
// use, a running transaction, a condition that names other tables) the
// table's own session reads it all.  Throws what the expression's
// compilation or evaluation throws.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat::tables {
class Table;
}

namespace plat::framework {

std::vector<uint32_t> sortedRecords(tables::Table& table, std::string_view expression,
                                    bool descending, const std::string& condition = {},
                                    unsigned workers = 0);

}  // namespace plat::framework
