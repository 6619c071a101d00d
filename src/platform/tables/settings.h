#pragma once
// The working environment of one data session: the switches that every
// table operation of the session obeys.  A session starts with the office's
// working environment (the defaults below); code that needs another
// behaviour for a while (an upgrade that opens every table exclusively)
// changes the session's settings and sets them back.
//
// Collation is always the machine (byte-order) collation, locks are always
// tried once without waiting, and the date and number display rules belong
// to the values layer; none of them is a switch here.

#include "platform/tables/dbf/header.h"

namespace plat::tables {

struct SessionSettings {
    /// Records marked as deleted are invisible to navigation, seek, locate,
    /// copy and append-from.  go(recno) still reaches them.
    bool deletedHidden = true;
    /// Tables open exclusively unless the open options say otherwise.
    bool exclusiveByDefault = false;
    /// false: a text key or text comparison matches as far as the right-hand
    /// side reaches ("ABC" = "AB"); true: the texts must be equal (trailing
    /// blanks aside).
    bool exactCompare = false;
    /// A failed seek leaves the record pointer on the next record in the
    /// order (found() stays false); otherwise at end of file.
    bool nearSeek = true;
    /// Several records of one table may be locked at once; when false,
    /// locking a record first releases the other record locks of the table.
    bool multipleLocks = true;
    /// Every new tag keeps one record per key, as if declared unique.
    bool uniqueTags = false;
    /// How much of a table's header is checked when it is opened.
    dbf::Validation validation = dbf::Validation::Structure;
};

}  // namespace plat::tables
