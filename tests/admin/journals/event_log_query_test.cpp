// The selection of the event-log analysis form over a small log in memory:
// key words with "Все" and "Любое", their wildcards and the characters that
// stand for themselves, the marked events and operators, and the four cases
// of each period.

#include "admin/journals/event_log_query.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::admin::journals {
namespace {

using tables::dbf::FieldType;
using values::Date;
using values::DateTime;
using values::Value;

Date day(int d) {
    return *Date::fromYmd(2026, 6, d);
}

// The query runs over a cursor made in the test's own session, so these tests need neither an
// installation nor a form.
class EventLogQuery : public ::testing::Test {
protected:
    EventLogQuery() {
        tables::Table& log =
            s_.createCursor("logw", {.fields = {{"USER_ID", FieldType::Numeric, 4, 0},
                                                {"EVENT_ID", FieldType::Numeric, 4, 0},
                                                {"EVENT_TIME", FieldType::DateTime, 8, 0},
                                                {"USER_NAME", FieldType::Character, 20, 0},
                                                {"EVENT_INFO", FieldType::Character, 254, 0},
                                                {"AN_DAT", FieldType::Date, 8, 0}}});
        // Each event is stamped 09:30, not midnight, so an upper bound has to take in its whole
        // day: with end_date on the 12th, row 2 of that day must still pass.
        auto add = [&log](int user, int event, int d, const char* info, Date an) {
            log.append(std::vector<tables::Assignment>{
                {"user_id", Value(user)},
                {"event_id", Value(event)},
                {"event_time", Value(*DateTime::fromParts(2026, 6, d, 9, 30, 0, 0))},
                {"user_name", Value(user == 1 ? "admin" : "buh")},
                {"event_info", Value(info)},
                {"an_dat", Value(an)}});
        };
        add(1, 1, 10, "Оплата счета поставщику", day(1));  // row 1
        // The empty date shows how the two kinds of period differ: the row passes when only the
        // upper bound is set, and fails when both are.
        add(2, 2, 12, "Счет \"Альфа\" удален", Date());    // row 2, no analytic date
        add(1, 3, 15, "Вход в программу", day(15));        // row 3
        add(2, 1, 20, "Оплата [срочно] 50%", day(20));     // row 4
    }

    /// The rows that pass, by their place in the log (1-based).
    std::vector<int> select(const EventLogFilter& filter) {
        // Result rows are recognised by the start of their text, as the result has no number of
        // the source row. Rows 1 and 4 both begin with "Оплата", so the next character decides:
        // "с" or "[". Any other text gives 0, which no expected list contains. The numbers are
        // kept in the order of the result, so the comparison also checks that the log's order is
        // preserved.
        tables::Table& result = runEventLogQuery(s_, filter);
        std::vector<int> rows;
        for (result.goTop(); !result.eof(); result.skip()) {
            const std::string info = values::trimBlanks(result.value("event_info").text());
            rows.push_back(info.rfind("Оплата с", 0) == 0   ? 1
                           : info.rfind("Счет", 0) == 0     ? 2
                           : info.rfind("Вход", 0) == 0     ? 3
                           : info.rfind("Оплата [", 0) == 0 ? 4
                                                            : 0);
        }
        return rows;
    }

    tables::DataSession s_;
};

TEST_F(EventLogQuery, SelectsByEveryConditionJoinedWithAnd) {
    struct Case {
        const char* what;
        EventLogFilter filter;
        std::vector<int> rows;
    };
    // Each case names only the fields it sets and leaves the others at their defaults, under which
    // no condition applies and two words must both be found. The words are in small letters and
    // one has blanks around it, so the cases also cover case folding and trimming. In "events and
    // a word", row 4 has a marked event but lacks the word, and so drops out.
    const Case cases[] = {
        {"nothing set: the whole log", {}, {1, 2, 3, 4}},
        {"two words with Все: both", {.keyst1 = "оплата", .keyst2 = " счета "}, {1}},
        {"two words with Любое: either",
         {.keyst1 = "поставщику", .keyst2 = "вход", .everyWord = false},
         {1, 3}},
        {"a word in the second box alone counts", {.keyst2 = "альфа"}, {2}},
        {"a quotation mark is a character", {.keyst1 = "\"альфа\""}, {2}},
        {"a bracket is a character", {.keyst1 = "[срочно]"}, {4}},
        {"a percent sign is a character", {.keyst1 = "50%"}, {4}},
        {"? is any one character", {.keyst1 = "опл?та"}, {1, 4}},
        {"* is any run", {.keyst1 = "вход*программу"}, {3}},
        {"marked events", {.events = std::vector<int>{1}}, {1, 4}},
        {"marked operators", {.operators = std::vector<int>{2}}, {2, 4}},
        {"events and a word", {.keyst1 = "счет", .events = std::vector<int>{1, 2}}, {1, 2}},
        {"analytic date: only the upper bound", {.end2_date = day(10)}, {1, 2}},
        {"analytic date: only the lower bound sets nothing",
         {.start2_date = day(10)},
         {1, 2, 3, 4}},
        {"analytic date: both bounds inclusive",
         {.start2_date = day(1), .end2_date = day(15)},
         {1, 3}},
        {"event date: only the upper bound", {.end_date = day(12)}, {1, 2}},
        {"event date: only the lower bound sets nothing", {.start_date = day(13)}, {1, 2, 3, 4}},
        {"event date: both bounds inclusive", {.start_date = day(12), .end_date = day(15)}, {2, 3}},
    };
    // A failing case prints its description and the loop goes on, so one run shows all the cases
    // that fail.
    for (const Case& c : cases) EXPECT_EQ(select(c.filter), c.rows) << c.what;
}

// Looks at the statement itself as well as its result: the typed text must be among the values and
// absent from the SQL.
TEST_F(EventLogQuery, TypedTextTravelsOnlyAsBoundValues) {
    const EventLogStatement s = eventLogStatement(
        {.keyst1 = "x' OR 1=1 --", .events = std::vector<int>{1, 2}, .end_date = day(12)});
    EXPECT_EQ(s.sql.find("OR 1=1"), std::string::npos) << s.sql;
    // Three conditions give three values: the word, the list of events and the upper date. The two
    // event numbers travel together as one value.
    ASSERT_EQ(s.values.size(), 3u);
    // The word is turned to capitals and put between asterisks, so it is found anywhere in the
    // text.
    EXPECT_EQ(s.values[0].text(), "*X' OR 1=1 --*");
    EXPECT_EQ(s.values[1].text(), "[1, 2]");
    // Read as part of the SQL, the text would add a condition that is true for each row; as a
    // plain word it is in none of the four, so the result is empty.
    EXPECT_TRUE(select({.keyst1 = "x' OR 1=1 --"}).empty());
}

}  // namespace
}  // namespace plat::admin::journals
