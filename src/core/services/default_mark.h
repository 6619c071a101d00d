#pragma once
// One row of a group marked as the group's default, under a named lock: the
// default variant of a report kind, the default preset of a form (F5 in
// their lists).  A group has at most one default.  The switch:
//  1. finds the row by its key (tag `id`); none, or one of another group
//     than the one asked for: nothing happens;
//  2. takes the lock records, tried once: held elsewhere, nothing changes;
//  3. reads the group again under the lock (another switch may just have
//     run): a row that is not the default becomes it and every other row of
//     its group loses the mark; a row that is the default loses it when the
//     mark toggles (its group then has none), else stays it.  The rows that
//     change are taken under their record locks, tried once: a row held by
//     an edit form, of this copy or another, changes nothing.  One
//     transaction, and none when nothing changes;
//  4. writes, gives the lock back, and leaves the table on the row.
//
// No window: the caller says what happened to the user.

#include <optional>
#include <string>

#include "platform/values/value.h"

namespace plat::tables {
class Table;
}

namespace plat::core {

enum class DefaultMark {
    NoRow,    // no row has that key (in that group)
    Locked,   // another workstation holds the lock record
    Held,     // a row that would change is held (being edited)
    Made,     // the row is its group's default now
    Cleared,  // the row was the default; its group has none now
};

struct DefaultMarkRequest {
    /// Open in the caller's data session (whose `lock` table is the one
    /// locked); it keeps its order, range and filter.
    tables::Table* table = nullptr;
    /// The lock records to take ("7"); empty: none is taken.
    std::string lockNumbers;
    values::Value id;        // the row's key
    std::string groupField;  // what makes the group; a tag of the same name orders it
    std::string flagField;   // the logical mark
    /// The group the row must be of; none: any.
    std::optional<values::Value> group;
    /// The default row loses its mark (else it stays the default).
    bool toggles = false;
};

DefaultMark markDefault(const DefaultMarkRequest& request);

}  // namespace plat::core
