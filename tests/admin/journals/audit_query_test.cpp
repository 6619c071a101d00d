/*
 * Runs the audit query against a small log and event catalogue built in memory, and checks which
 * rows come back, in what order and how their text is cut. Each test adds log rows, fills an
 * AuditParams and reads the result, mostly through run(), which reduces it to a list of texts.
 * Log, catalogue, selection marks and result share one data session, because the query finds its
 * tables there by name. The last test covers the pieces of condition text that a caller may add to
 * the query.
 */
#include "admin/journals/audit_query.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::admin::journals {
namespace {

using tables::dbf::FieldType;
using values::Date;
using values::Value;

// Dereferences the optional unchecked, so it is for real dates only.
Date day(int y, int m, int d) {
    return *Date::fromYmd(y, m, d);
}

// A log entry with defaults for what a test does not care about: event 1 is in the catalogue, and
// an_dat left out is an empty date. The mark tells the before image "/" from the after image "\".
struct LogRow {
    Date date;
    std::string time;
    int event = 1;
    int user = 1;
    std::string info;
    Date an_dat;
    std::string mark;
};

// The vector parameter lets callers write a row as a plain braced list.
void appendRow(tables::Table& table, const std::vector<tables::Assignment>& row) {
    table.append(row);
}

/// A log and a catalogue as cursors of one session.
class AuditQueryTest : public ::testing::Test {
protected:
    AuditQueryTest() {
        // The field names and widths matter to the tests: the information field holds 254
        // characters, four more than the query passes on.
        log_ = &s_.createCursor("log", {.fields = {{"EVENT_DATE", FieldType::Date, 8, 0},
                                                   {"EVENT_TIME", FieldType::Character, 8, 0},
                                                   {"EVENT_ID", FieldType::Numeric, 4, 0},
                                                   {"USER_ID", FieldType::Numeric, 4, 0},
                                                   {"USER_NAME", FieldType::Character, 20, 0},
                                                   {"COMPUTER", FieldType::Character, 60, 0},
                                                   {"EVENT_INFO", FieldType::Character, 254, 0},
                                                   {"AN_DAT", FieldType::Date, 8, 0},
                                                   {"EFLG", FieldType::Character, 1, 0}},
                                        .tags = {{.name = "EVENT_DATE", .key = "event_date"}}});
        tables::Table& event =
            s_.createCursor("event", {.fields = {{"ID", FieldType::Numeric, 4, 0},
                                                 {"EVENT", FieldType::Character, 100, 0}}});
        // Only events 1 and 2 are described; a log row with any other number has no partner in the
        // catalogue.
        appendRow(event, {{"id", Value(1)}, {"event", Value("Изменение платежного поручения")}});
        appendRow(event, {{"id", Value(2)}, {"event", Value("Вход в программу")}});
    }

    void add(const LogRow& r) {
        appendRow(*log_, {{"event_date", Value(r.date)},
                          {"event_time", Value(r.time)},
                          {"event_id", Value(r.event)},
                          {"user_id", Value(r.user)},
                          {"user_name", Value("user" + std::to_string(r.user))},
                          {"event_info", Value(r.info)},
                          {"an_dat", Value(r.an_dat)},
                          {"eflg", Value(r.mark)}});
    }

    /// The information texts (inf1 ... inf10 joined) of the result, in order.
    std::vector<std::string> run(AuditParams p) {
        // The result is a table of the session, reached by reference, so its texts are copied out
        // before another query is run.
        tables::Table& result = runAuditQuery(s_, p);
        std::vector<std::string> infos;
        for (result.goTop(); !result.eof(); result.skip()) {
            std::string info;
            for (int k = 1; k <= kInfoSlices; ++k)
                info += result.value("inf" + std::to_string(k)).text();
            // Trimming waits until the slices are joined, because a blank at the edge of a slice
            // may be the one between two words.
            infos.push_back(values::trimBlanks(info));
        }
        return infos;
    }

    tables::DataSession s_;
    // Points at a cursor owned by s_, so it is good only as long as the session lives.
    tables::Table* log_ = nullptr;
    const Date today_ = day(2026, 6, 15);
};

TEST_F(AuditQueryTest, KeyWordsChainFromTheFirstBoxWithAndBeforeOr) {
    // All six rows share one date and time, so the expected lists also show that equal rows keep
    // the order in which they were added.
    for (const char* info : {"альфа", "бета", "гамма", "бета гамма", "альфа гамма", "дельта"})
        add({.date = today_, .time = "10:00:00", .info = info});
    struct Case {
        std::string w1, w2, w3;
        bool or1, or2;
        std::vector<std::string> want;
    };
    // An empty box ends the chain: without a first word nothing is filtered, and without a second
    // the third is ignored. In the fourth case "бета" alone is missing, since B counts only
    // together with C; in the fifth no row has both "альфа" and "бета", so just the rows with
    // "гамма" remain.
    const std::vector<Case> cases = {
        {"",
         "",
         "",
         false,
         false,
         {"альфа", "бета", "гамма", "бета гамма", "альфа гамма", "дельта"}},
        {"",
         "бета",
         "гамма",
         false,
         false,
         {"альфа", "бета", "гамма", "бета гамма", "альфа гамма", "дельта"}},  // no first word
        {"АЛЬФА", "", "гамма", false, false, {"альфа", "альфа гамма"}},       // any case; 3 skipped
        {"альфа", "бета", "гамма", true, false, {"альфа", "бета гамма", "альфа гамма"}},  // A or (B
                                                                                          // and C)
        {"альфа", "бета", "гамма", false, true, {"гамма", "бета гамма", "альфа гамма"}},  // (A and
                                                                                          // B) or C
        {" Гамма ", "бета", "", false, false, {"бета гамма"}},
    };
    for (const Case& c : cases) {
        AuditParams p{.start_sdate = today_, .end_sdate = today_};
        p.cexp1 = c.w1;
        p.cexp2 = c.w2;
        p.cexp3 = c.w3;
        p.or1 = c.or1;
        p.or2 = c.or2;
        EXPECT_EQ(run(p), c.want) << c.w1 << "|" << c.w2 << "|" << c.w3;
    }
}

// The first row has no analytic date, which is what sets the two kinds of bound apart.
TEST_F(AuditQueryTest, PeriodsWithOneBoundLimitOnlyOnThatSide) {
    add({.date = day(2026, 6, 1), .time = "09:00:00", .info = "июнь 1, без даты"});
    add({.date = day(2026, 6, 10),
         .time = "09:00:00",
         .info = "июнь 10",
         .an_dat = day(2026, 5, 1)});
    add({.date = day(2026, 6, 20),
         .time = "09:00:00",
         .info = "июнь 20",
         .an_dat = day(2026, 7, 1)});
    struct Case {
        AuditParams p;
        std::vector<std::string> want;
    };
    // Bounds include their own day. An empty analytic date behaves as if it came before every day:
    // it passes the upper bound of June 1 but fails any lower one, so adding April 1 as the start
    // removes the first row and keeps the one of May 1.
    const std::vector<Case> cases = {
        {{.start_sdate = day(2026, 6, 10), .end_sdate = day(2026, 6, 10)}, {"июнь 10"}},
        // A lower bound alone sets no upper limit.
        {{.start_sdate = day(2026, 6, 10)}, {"июнь 10", "июнь 20"}},
        {{.end_sdate = day(2026, 6, 10)}, {"июнь 1, без даты", "июнь 10"}},
        // The analytic upper bound alone lets rows without a date pass.
        {{.end_odate = day(2026, 6, 1)}, {"июнь 1, без даты", "июнь 10"}},
        {{.start_odate = day(2026, 6, 1)}, {"июнь 20"}},
        {{.start_odate = day(2026, 4, 1), .end_odate = day(2026, 6, 1)}, {"июнь 10"}},
        {{}, {"июнь 1, без даты", "июнь 10", "июнь 20"}},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.p), c.want);
}

TEST_F(AuditQueryTest, RowsComeInTimeOrderWithTheBeforeImageFirst) {
    // The after image goes in first on purpose. Both rows have the same time, so the order of
    // adding would give the wrong result and only the mark can put "/" ahead of "\".
    add({.date = today_, .time = "10:05:00", .info = "после", .mark = "\\"});
    add({.date = today_, .time = "10:05:00", .info = "до", .mark = "/"});
    add({.date = today_, .time = "09:00:00", .event = 2, .info = "вход"});
    // The earliest row of all, yet it is absent from the result: a log row whose event is not in
    // the catalogue is dropped by the join.
    add({.date = today_, .time = "08:00:00", .event = 99, .info = "нет в справочнике"});
    EXPECT_EQ(run({.start_sdate = today_, .end_sdate = today_}),
              (std::vector<std::string>{"вход", "до", "после"}));
    // Run again for the columns that run() does not return. The values are read without goTop(),
    // so the result must arrive standing on its first row.
    tables::Table& result = runAuditQuery(s_, {.start_sdate = today_, .end_sdate = today_});
    EXPECT_EQ(values::trimBlanks(result.value("ev_name").text()), "Вход в программу");
    result.skip();
    EXPECT_EQ(result.value("ed_flag").text(), "/");
    EXPECT_EQ(result.value("event_time").text(), "10:05:00");
    // The field is 20 characters wide, so only the part that holds the name is compared.
    EXPECT_EQ(result.value("user_name").text().substr(0, 5), "user1");
}

TEST_F(AuditQueryTest, TheTextIsCutAfterTwoHundredFiftyCharactersIntoSlices) {
    std::string longText;
    // Each round adds nine Latin letters and one Cyrillic, ten characters in eleven bytes. After
    // 25 rounds that is 250 characters in 275 bytes, so a cut that counted bytes would fall short.
    for (int i = 0; i < 25; ++i) longText += std::string(9, static_cast<char>('a' + i)) + "ж";
    // These four fill the field to its 254 characters and are the ones that must be lost.
    longText += "ЖЖЖЖ";
    ASSERT_EQ(values::charCount(longText), 254u);
    add({.date = today_, .time = "10:00:00", .info = longText});
    tables::Table& result = runAuditQuery(s_, {.start_sdate = today_, .end_sdate = today_});
    std::string joined;
    for (int k = 1; k <= kInfoSlices; ++k) joined += result.value("inf" + std::to_string(k)).text();
    EXPECT_EQ(values::charCount(joined), 250u);
    EXPECT_EQ(joined, longText.substr(0, joined.size())) << "cut after the 250th character";
    auto all = filledSlices(result);
    for (bool f : all) EXPECT_TRUE(f);

    // Empties the log, so that the long row cannot mark the later slices as filled in the second
    // run.
    log_->zap();
    add({.date = today_, .time = "10:00:00", .info = "короткий"});
    tables::Table& shortOnes = runAuditQuery(s_, {.start_sdate = today_, .end_sdate = today_});
    const auto filled = filledSlices(shortOnes);
    EXPECT_TRUE(filled[0]);
    // Index k stands for column inf(k+1): the eight letters fit in the first slice, and the others
    // must report empty.
    for (int k = 1; k < kInfoSlices; ++k) EXPECT_FALSE(filled[k]) << "inf" << k + 1;
}

TEST_F(AuditQueryTest, SelectionJoinsKeepMarkedRowsAndRefuseAnythingButNames) {
    add({.date = today_, .time = "10:00:00", .user = 1, .info = "первый"});
    add({.date = today_, .time = "10:01:00", .user = 2, .info = "второй"});
    tables::Table& marks = s_.createCursor(
        "sel_usr",
        {.fields = {{"P_KEY", FieldType::Numeric, 4, 0}, {"PODBOR", FieldType::Logical, 1, 0}}});
    // Only user 2 has a mark, so the join finds no partner for the row of user 1.
    const std::vector<tables::Assignment> mark{{"p_key", Value(2)}, {"podbor", Value(true)}};
    marks.append(mark);
    AuditParams p{.start_sdate = today_, .end_sdate = today_};
    // The three texts work together: the first adds the marks to the tables read, the second keeps
    // ticked rows, and the third ties each mark to its log row.
    p.cDat1Macro = ", sel_usr";
    p.cDat2Macro = " AND sel_usr.podbor ";
    p.cDat3Macro = " AND log.user_id = sel_usr.p_key ";
    EXPECT_EQ(run(p), std::vector<std::string>{"второй"});

    // The texts depart from a plain AND over field names: a second statement, a number as a value,
    // OR in place of AND, and a quoted string. Even the harmless-looking comparison with 2 is
    // refused, because values are not names.
    for (const char* bad : {" AND 1=1; DROP TABLE log", " AND log.user_id = 2 ",
                            " OR sel_usr.podbor", " AND x.'y'"}) {
        // A copy of the parameters that have just worked, with one text changed, so the exception
        // can come only from that text.
        AuditParams q = p;
        q.cDat3Macro = bad;
        EXPECT_THROW(runAuditQuery(s_, q), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace plat::admin::journals
