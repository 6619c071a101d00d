#pragma once
// Deleting a list's current row with everything that hangs on it: the
// checks first (period boundary, rights, a current row, the user's
// consent, the row's lock, the row read again under the lock, a group
// that is a parent, references from every profile, the companion row's
// lock), then, in one transaction, the child rows, the detail rows, the
// companion row, the form's befor_del hook, the event-log row and the row
// itself.  Either all of it is written or nothing is; the locks taken here
// are given back in every case.  Messages go through the message-box seam;
// an unexpected error of the engine passes to the caller's error handler
// after the transaction has rolled back.

#include <cstdint>
#include <functional>
#include <string>

#include "core/services/event_log.h"
#include "framework/lists/references.h"
#include "framework/lists/table_facts.h"
#include "platform/values/date.h"

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::framework {

/// One deletion, as the list form asks for it.
struct DeletionRequest {
    tables::DataSession* session = nullptr;  // the form's data session
    tables::Table* table = nullptr;          // the main table, on the row
    TableFacts facts;
    values::Date boundary;  // the period boundary (stop_data)
    bool denied = false;    // the user may not delete here
    std::string title;      // the question's title: the list's caption
    /// Where references are sought; asked only when the table has some.
    std::function<ReferenceSearch()> referenceSearch;
    core::LogAuthor author;
    /// befor_del: runs inside the transaction, just before the log row.
    std::function<void()> beforeDelete;
};

/// The "Дата документа вне рабочего диапазона (...)  ..." refusal.
std::string outOfRangeMessage(const values::Date& boundary);

/// Whether the table's current row may change under the period boundary:
/// always for an undated table, else when its date is after the boundary
/// (an empty date never is).
bool insideWorkingRange(tables::Table& table, const TableFacts& facts,
                        const values::Date& boundary);

/// True when the row was deleted; false when something refused it (and
/// said so, except for a missing row or a "No").
bool deleteCurrentRow(const DeletionRequest& request);

}  // namespace plat::framework
