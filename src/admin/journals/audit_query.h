#pragma once
// The query of the audit report: the rows of the event log `log` joined to
// their events of the catalogue `event` (rows whose event the catalogue
// lacks are left out), kept by the event-date period, the analytic-date
// period, up to three key words and the marks of the selection pages, in
// the order of event date, time and image mark, so that on equal date and
// time an image before an edit ("/") precedes its image after it ("\").
//
// The result is the temporary cursor `tmp` of the session (an earlier one
// goes), one row per log row: the information text cut into ten slices of
// 25 characters (inf1 ... inf10, the first 250 characters), then
// event_date, event_time, user_name, an_dat, computer, ed_flag (the mark)
// and ev_name (the event's name).
//
// Periods: an empty lower bound sets no lower limit, an empty upper bound
// no upper limit; an empty analytic date passes a period whose lower bound
// is empty.  Key words: the first non-empty box starts the chain only when
// it is the first box; each further word counts only while every box
// before it is filled.  The chain is one parenthesised condition in which
// AND binds tighter than OR; the words are matched, lower-cased on both
// sides, as bound values, never as query text.
//
// The selection pages' share is the joins of make_macro (selection_macro.h):
// names of the cursors it wrote into the session, checked to be names
// before they join the query.  The event-date range walks the log's tag on
// event_date.  The tables are read without locks.  No window.

#include <array>
#include <string>
#include <vector>

#include "platform/values/date.h"
#include "platform/values/value.h"

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::admin::journals {

/// The alias of the result.
inline constexpr const char* kAuditResult = "tmp";
/// The slices of the information text, and their width.
inline constexpr int kInfoSlices = 10;
inline constexpr int kInfoSliceWidth = 25;

/// The parameters of one run, as the form hands them over.
struct AuditParams {
    values::Date start_sdate, end_sdate;  // event-date period
    values::Date start_odate, end_odate;  // analytic-date period
    /// The key words; trimmed and lower-cased here again.
    std::string cexp1, cexp2, cexp3;
    /// ccond1 / ccond2: true for "ИЛИ" (OR), false for "И" (AND).
    bool or1 = false, or2 = false;
    /// make_macro's joins: ", <table>" per page, " AND <table>.podbor ",
    /// " AND <field> = <table>.<key> ".
    std::string cDat1Macro, cDat2Macro, cDat3Macro;
};

/// The statement and the values it binds, as runAuditQuery runs them.
struct AuditStatement {
    std::string sql;
    std::vector<values::Value> values;
};
AuditStatement auditStatement(const AuditParams& params);

/// Runs the query; the result cursor, on its first row.  The log and the
/// catalogue are found through the session (open there or by name).
/// std::invalid_argument when a join is no list of plain names.
tables::Table& runAuditQuery(tables::DataSession& session, const AuditParams& params);

/// Which of inf1 ... inf10 hold text in some row of the result (index 0 is
/// inf1).
std::array<bool, kInfoSlices> filledSlices(tables::Table& result);

}  // namespace plat::admin::journals
