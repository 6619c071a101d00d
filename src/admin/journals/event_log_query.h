#pragma once
// The selection of the event-log analysis form: rows of the event log
// `logW` kept by up to three key words, the marked events and operators,
// the analytic-date period and the event-date period, all joined with AND.
//
//  - Key words: each non-empty one, trimmed and upper-cased, is looked for in
//    the upper-cased information text as "*word*", where "*" stands for any
//    run of characters and "?" for any one (also when typed in a word); any
//    other character, a quotation mark or a bracket, stands for itself.  The
//    tests are joined with AND when every word must match, with OR when one
//    suffices, and parenthesised.
//  - Events and operators: a list of marked ids restricts the rows only when
//    the list's grid has both marked and unmarked rows; the caller passes
//    nullopt when all or none are marked.
//  - Each period: both bounds empty or only the lower one given, no
//    condition; only the upper bound, not after it; both, from the lower to
//    the upper bound inclusive.  The event date is the date part of
//    `event_time`.
//
// Every typed or marked value enters the statement as a bound value; no
// typed text becomes part of its text.  The result is the temporary cursor
// `tmplog` of the session (an earlier one goes), in the log's record order.
// No window.

#include <optional>
#include <string>
#include <vector>

#include "platform/values/date.h"
#include "platform/values/value.h"

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::admin::journals {

inline constexpr const char* kEventLogTable = "logw";
inline constexpr const char* kEventLogResult = "tmplog";

struct EventLogFilter {
    std::string keyst1, keyst2, keyst3;
    bool everyWord = true;                   // sort_flag 1: every key word must match; 2: any one
    std::optional<std::vector<int>> events;  // marked event ids; nullopt: no condition
    std::optional<std::vector<int>> operators;  // marked user ids; nullopt: no condition
    values::Date start_date, end_date;          // the event date
    values::Date start2_date, end2_date;        // the analytic date
};

/// The statement and the values it binds.
struct EventLogStatement {
    std::string sql;
    std::vector<values::Value> values;
};
EventLogStatement eventLogStatement(const EventLogFilter& filter);

/// The pattern of a key word: "*", the trimmed and upper-cased word with
/// "[" made literal, "*"; empty for a blank word.
std::string keyWordPattern(const std::string& word);

/// Fills `tmplog` with the rows that pass; the log is found through the
/// session (open there or by name).  The cursor stands on its first row.
tables::Table& runEventLogQuery(tables::DataSession& session, const EventLogFilter& filter);

}  // namespace plat::admin::journals
