#pragma once
// Which tags a statement may walk, and the walk chosen for one use of a
// table (SQLite's xBestIndex) and followed by its cursor (xFilter).
//
// A tag serves a field when its key is the bare field, or UPPER of it, and
// it has no filter and is not unique (both would leave records out of it).
// A bare text, number or date field serves =, <, <=, >, >=; an UPPER key
// only = (an ordering by upper case says nothing of a range of mixed case).
// IN is served by =, once for each of its values.  A comparison serves only
// under the column's own collation.  The walk reads a superset of the rows
// asked for (texts match the bounds as prefixes, numbers as the doubles of
// their keys, UPPER keys whatever the case) and SQLite tests every row it
// gets again, so a tag never changes a result.

#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/tables/options.h"
#include "platform/tables/table.h"

namespace plat::tables::sql {

struct TagUse {
    std::string tag;
    size_t field = 0;
    bool upper = false;
};

/// The tags of `table` that can serve comparisons.
std::vector<TagUse> usableTags(Table& table);

/// The walk, packed into SQLite's idxNum.  The values of the comparisons it
/// uses reach xFilter in this order: the = value, or else the low bound and
/// then the high bound.
struct Plan {
    static constexpr int kEqual = 1, kLow = 2, kHigh = 4;
    int tag = -1;  // into the usableTags() list; -1: the whole table
    int uses = 0;

    int pack() const { return (tag + 1) << 3 | uses; }
    static Plan unpack(int packed) { return {(packed >> 3) - 1, packed & 7}; }
};

/// Fills `info` with the cheapest walk of a table of `records` records.
void chooseWalk(const std::vector<TagUse>& tags, const Table& table, uint32_t records,
                sqlite3_index_info* info);

/// A comparison's value as a key of the tag over `field`.
struct KeyValue {
    enum class Kind { Value, Null, Unusable } kind = Kind::Unusable;
    values::Value value;  // the field's own kind of value (upper case for UPPER)
};
KeyValue keyValue(sqlite3_value* value, const dbf::Field& field, bool upper);

/// The collation of a field's column.
const char* columnCollation(const dbf::Field& field);

}  // namespace plat::tables::sql
