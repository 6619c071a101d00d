/*
 * Turns the filter of the analysis form into one SELECT over the log and copies the rows that pass
 * into a session cursor. eventLogStatement touches no table: it builds the condition text and the
 * list of bound values side by side. runEventLogQuery then hands both to appendQueryRows. Text and
 * values stay matched because each placeholder takes its number from the length of the value list.
 */
#include "admin/journals/event_log_query.h"

#include "admin/journals/query_rows.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::admin::journals {

using values::Value;

std::string keyWordPattern(const std::string& word) {
    const std::string upper = values::toUpper(values::trimBlanks(word));
    // A blank word must give no pattern at all: "**" would match any text, and in an OR group it
    // would make the other words pointless.
    if (upper.empty()) return {};
    // GLOB reads "*" and "?" as the words mean them; a bracket would open a
    // class of characters, so it is written as a class of itself.
    std::string pattern = "*";
    for (char c : upper) {
        if (c == '[')
            pattern += "[[]";
        else
            pattern += c;
    }
    return pattern + "*";
}

EventLogStatement eventLogStatement(const EventLogFilter& f) {
    EventLogStatement s;
    // Stores a value and returns the placeholder that names it. The number is read after the push,
    // as SQLite counts parameters from 1: the first value gets "?1", the second "?2".
    auto bind = [&s](Value v) {
        s.values.push_back(std::move(v));
        std::string mark = "?";
        mark += std::to_string(s.values.size());
        return mark;
    };
    std::string where;
    auto add = [&where](const std::string& condition) { where += " AND " + condition; };

    std::vector<std::string> tests;
    for (const std::string* word : {&f.keyst1, &f.keyst2, &f.keyst3})
        if (const std::string pattern = keyWordPattern(*word); !pattern.empty())
            tests.push_back("upper(logw.event_info) GLOB " + bind(Value(pattern)));
    // The parentheses keep an OR group whole. AND binds tighter, so without them a row matching
    // the second word alone would escape the conditions on ids and dates.
    if (!tests.empty()) {
        std::string group;
        for (const std::string& test : tests)
            group += (group.empty() ? "" : f.everyWord ? " AND " : " OR ") + test;
        add("(" + group + ")");
    }

    // Binds a whole id list as one value: ids 3 and 7 become the JSON text "[3, 7]", which
    // json_each unfolds into rows. An empty list gives "[]" and lets no row through, unlike
    // nullopt, which adds no condition.
    auto idList = [&](const std::vector<int>& ids) {
        std::string json = "[";
        for (size_t i = 0; i < ids.size(); ++i) json += (i ? ", " : "") + std::to_string(ids[i]);
        return "(SELECT value FROM json_each(" + bind(Value(json + "]")) + "))";
    };
    if (f.events) add("logw.event_id IN " + idList(*f.events));
    if (f.operators) add("logw.user_id IN " + idList(*f.operators));

    auto period = [&](const std::string& field, const values::Date& low, const values::Date& high) {
        if (high.isEmpty()) return;  // no bound, or only the lower one
        if (!low.isEmpty()) add(field + " >= " + bind(Value(low)));
        add(field + " <= " + bind(Value(high)));
    };
    period("logw.an_dat", f.start2_date, f.end2_date);
    // Only the date part is compared; with the time left on, events during the last day would sort
    // after the upper bound and drop out.
    period("substr(logw.event_time, 1, 10)", f.start_date, f.end_date);

    // "WHERE 1" lets each condition start with " AND " and keeps the statement valid when there is
    // none.
    s.sql =
        "SELECT logw.user_id AS user_id, logw.event_id AS event_id,"
        " logw.event_time AS event_time, logw.user_name AS user_name,"
        " logw.event_info AS event_info, logw.an_dat AS an_dat FROM logw WHERE 1" +
        where + " ORDER BY logw.rowid";
    return s;
}

tables::Table& runEventLogQuery(tables::DataSession& session, const EventLogFilter& filter) {
    using tables::dbf::FieldType;
    const EventLogStatement statement = eventLogStatement(filter);
    // The result has a fixed name, so a cursor left by an earlier run is closed before the new one
    // is created.
    if (tables::Table* old = session.find(kEventLogResult)) session.close(*old);
    tables::Table& result = session.createCursor(
        kEventLogResult, {.fields = {{"USER_ID", FieldType::Numeric, 4, 0},
                                     {"EVENT_ID", FieldType::Numeric, 4, 0},
                                     {"EVENT_TIME", FieldType::DateTime, 8, 0},
                                     {"USER_NAME", FieldType::Character, 20, 0},
                                     {"EVENT_INFO", FieldType::Character, 254, 0},
                                     {"AN_DAT", FieldType::Date, 8, 0}}});
    appendQueryRows(session, statement.sql, statement.values, result);
    return result;
}

}  // namespace plat::admin::journals
