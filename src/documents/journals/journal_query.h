#pragma once
// The query of a journal run: the documents of the journal's table whose
// date lies in the period, both days included, and whose fields meet every
// selection join; the contract journal takes only contracts whose partner
// and firm both stand in `postav`, and names them.  The rows are written, in
// the journal's order (journal_kinds.h, then record order), into the result
// table in the session's default folder (the working folder), which takes
// the place of the one an earlier run left there, open in this session or
// not.  The new one stays open under its own name, also when it is empty.
//
// The selection comes as the page frame's make_macro gives it: the tables to
// join (", <table>" each) and the conditions (" AND ..." each), which hold
// only names (the selection key tables and member cursors open in the
// session, their columns and the document fields); the marked keys stay in
// their tables and reach the query through the joins, so no key is ever
// query text.  Each key table holds a key once, so a document is listed
// once however many pages it meets.
//
// The tables are read without locks, as they stand; the period walks the
// date tag of the document table.  No window.

#include <cstdint>
#include <string>

#include "documents/journals/journal_kinds.h"
#include "platform/values/date.h"

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::documents::journals {

/// The joins of the marked selection pages (make_macro's run variables).
struct SelectionJoins {
    std::string tables;      // cDat1Macro
    std::string conditions;  // cDat2Macro followed by cDat3Macro
};

struct JournalQuery {
    JournalId journal = JournalId::Orders;
    values::Date start, end;
    SelectionJoins joins;
};

/// The SQL text of the query (with two placeholders, the period's days).
std::string journalSql(const JournalQuery& query);

/// Runs the query into the result table; returns it, open and on its first
/// row.
tables::Table& runJournalQuery(tables::DataSession& session, const JournalQuery& query);

/// Closes the journal's result table in the session, when it is open.
void closeResultTable(tables::DataSession& session, JournalId journal);

}  // namespace plat::documents::journals
