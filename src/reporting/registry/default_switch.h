#pragma once
// Switching the default variant of a report kind (F5 in the registry list).
//
// At most one variant of a kind is its default; a kind may have none, and is
// then printed with its first variant.  The switch:
//  1. finds the variant by its key; none: nothing happens;
//  2. takes the registry's lock record (data_dict's lock_num of `reports`),
//     tried once: held elsewhere, nothing changes;
//  3. a variant that is not the default becomes it and every other variant
//     of its kind loses the mark; the default variant loses it, leaving its
//     kind without one.  Both in one transaction, under the record locks
//     of the rows that change: a row held by an edit form changes nothing;
//  4. writes, gives the lock back, and leaves the table on the variant.
//
// No window: the caller says what happened to the user.

#include <string>

#include "platform/values/value.h"

namespace plat::tables {
class Table;
}

namespace plat::reporting {

enum class DefaultSwitch {
    NoVariant,  // no row has that key
    Locked,     // another workstation holds the lock record
    Held,       // a variant that would change is being edited
    Made,       // the variant is now its kind's default
    Cleared,    // the variant was the default; the kind has none now
};

struct DefaultSwitchRequest {
    /// `reports`, open in the caller's data session (its `lock` table is the
    /// one locked); it keeps its order, range and filter and ends on the
    /// variant.
    tables::Table* reports = nullptr;
    /// The lock records to take ("7"); empty: none is taken.
    std::string lockNumbers;
    values::Value id;  // the variant's key
};

/// set_def.
DefaultSwitch switchDefault(const DefaultSwitchRequest& request);

}  // namespace plat::reporting
