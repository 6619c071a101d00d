// Queries over the fixture tables, run once with their tags and once without,
// which must give the same rows: a tag walk may not lose or add a row.

#include "sql_fixture.h"

namespace plat::tables::sql::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Runs a table of statements against the fixture data and compares each full result, as shown
// text, with the expected rows. The suite is instantiated over a bool that decides whether the
// fixture builds its tags, so a difference between the two runs points at the tag walks. Since
// equal rows do not prove that a tag was used, separate tests read SQLite's query plan and look
// for the tag's name in it.
struct Case {
    const char* what;
    const char* sql;
    Params params;
    Rows expected;
};

// Statements that return several rows carry an ORDER BY, since a tag walk and a plain scan may
// deliver rows in different orders. Amounts are shown without trailing zeros, a null as NULL. In
// the average, 350.15 over 3 rows gives 116.7166666666666667. In the audit case AND binds tighter
// than OR, so a line passes with the first word alone or with the second and third together; an
// empty an_dat counts as '' and so passes the upper limit. Its last two rows share a time and are
// told apart by ed_flag, where / sorts before \.
const Case kCases[] = {
    {"join on a tagged key",
     "SELECT p.nomd, s.name FROM plat_por p JOIN postav s ON s.kod = p.p_id "
     "WHERE p.p_id = 1 ORDER BY p.nomd",
     {},
     {{"1", "Ромашка"}, {"3", "Ромашка"}}},
    {"exact sums by group, deleted record left out",
     "SELECT p_id, sum(summa), count(*) FROM plat_por GROUP BY p_id ORDER BY p_id",
     {},
     {{"1", "100.15", "2"},
      {"2", "1000000000000000.01", "2"},
      {"4", "250", "1"},
      {"5", "999999999999999.98", "1"},
      {"8", "12.5", "1"}}},
    {"sum over every amount, total and avg",
     "SELECT sum(summa), total(summa), avg(summa) FROM plat_por WHERE p_id IN (1, 4)",
     {},
     {{"350.15", "350.15", "116.7166666666666667"}}},
    {"texts ordered by their Windows-1251 bytes",
     "SELECT name FROM postav ORDER BY name",
     {},
     {{"Zeta"},
      {"x'); DROP TABLE postav; --"},
      {"Ёлка"},
      {"ёж"},
      {"№1 Торг"},
      {"ООО Вектор"},
      {"Ромашка"},
      {"Яблоко"},
      {"абрикос"}}},
    {"IN list of numbers",
     "SELECT nomd FROM plat_por WHERE p_id IN (2, 8) ORDER BY nomd",
     {},
     {{"2"}, {"5"}, {"7"}}},
    {"a list of keys bound as one parameter",
     "SELECT nomd FROM plat_por WHERE p_id IN (SELECT value FROM json_each(?)) ORDER BY rowid",
     {"[8, 2]"},
     {{"2"}, {"5"}, {"7"}}},
    {"an UPPER tag does not make = ignore letter case",
     "SELECT kod FROM postav WHERE name IN ('Ромашка', 'РОМАШКА', 'ромашка')",
     {},
     {{"1"}}},
    {"equality of texts ignores trailing blanks, not leading letters",
     "SELECT kod FROM postav WHERE name = 'Ёлка   ' OR name = 'Ром'",
     {},
     {{"2"}}},
    {"date range with both ends included",
     "SELECT nomd FROM plat_por WHERE data BETWEEN ? AND ? ORDER BY data",
     {day(2024, 3, 1), day(2024, 3, 31)},
     {{"1"}, {"2"}, {"7"}, {"3"}}},
    {"open date range",
     "SELECT nomd FROM plat_por WHERE data < :d ORDER BY data",
     Params().set("d", day(2024, 3, 1)),
     {{"8"}, {"5"}}},
    {"long amounts compare exactly",
     "SELECT nomd FROM plat_por WHERE summa = ?",
     {dec("999999999999999.99")},
     {{"2"}}},
    {"long amounts order by value among themselves",
     "SELECT nomd FROM plat_por WHERE summa >= 250 ORDER BY summa DESC",
     {},
     {{"2"}, {"8"}, {"4"}}},
    {"range over a descending tag",
     "SELECT event FROM event WHERE id >= 13 ORDER BY id",
     {},
     {{"Удаление платежа"}, {"Вход"}}},
    {"distinct values of a column",
     "SELECT DISTINCT p_id FROM plat_por ORDER BY p_id DESC",
     {},
     {{"8"}, {"5"}, {"4"}, {"2"}, {"1"}}},
    {"left join keeps a partner without orders",
     "SELECT s.name, p.nomd FROM postav s LEFT JOIN plat_por p ON p.p_id = s.kod "
     "WHERE s.kod IN (3, 8) ORDER BY s.kod",
     {},
     {{"ООО Вектор", "NULL"}, {"Яблоко", "7"}}},
    {"SQL-looking text in a parameter stays data",
     "SELECT kod FROM postav WHERE name = ? OR name = ?",
     {"Ромашка' OR '1'='1", "x'); DROP TABLE postav; --"},
     {{"9"}}},
    {"logical field as 0 and 1", "SELECT name FROM postav WHERE firma = 1", {}, {{"ООО Вектор"}}},
    {"audit: join, key words in any letter case, empty analytic date passes",
     "SELECT l.event_time, l.eflg AS ed_flag, e.event AS ev_name FROM log l "
     "JOIN event e ON e.id = l.event_id "
     "WHERE l.event_date BETWEEN :d1 AND :d2 AND l.an_dat <= :o2 "
     "AND (instr(lower(l.event_info), :w1) > 0 "
     "OR instr(lower(l.event_info), :w2) > 0 AND instr(lower(l.event_info), :w3) > 0) "
     "ORDER BY l.event_date, l.event_time, ed_flag",
     Params()
         .set("d1", day(2024, 5, 2))
         .set("d2", day(2024, 5, 2))
         .set("o2", day(2024, 5, 31))
         .set("w1", "договор")
         .set("w2", "платеж")
         .set("w3", "удален"),
     {{"09:30:00", "", "Удаление платежа"},
      {"10:00:00", "/", "Изменение договора"},
      {"10:00:00", "\\", "Изменение договора"}}},
};

class Queries : public ::testing::TestWithParam<bool> {
protected:
    // The parameter goes to the fixture as its last argument: true builds the tags, false leaves
    // them out.
    void SetUp() override { Fixture::build(session, folder, GetParam()); }
    Folder folder;
    DataSession session;
};

TEST_P(Queries, GiveTheExpectedRows) {
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and c.what names the
    // one that failed.
    for (const Case& c : kCases) EXPECT_EQ(allRows(session, c.sql, c.params), c.expected) << c.what;
}

// Bool() yields false and true, and the lambda turns them into the readable suffixes noTags and
// tags.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutTags, Queries, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "tags" : "noTags"; });

/// The detail lines of a statement's plan.
std::string plan(DataSession& session, const std::string& sql, const Params& params = {}) {
    std::string text;
    // The description of a plan step is the last column of its row. Parameters are still passed,
    // because a statement with an unset one is refused.
    for (const auto& row : allRows(session, "EXPLAIN QUERY PLAN " + sql, params))
        text += row.back() + "\n";
    return text;
}

TEST(QueryPlans, ComparisonsOfTaggedFieldsWalkTheirTags) {
    Folder folder;
    DataSession session;
    // Without a third argument the fixture builds its tags, which the plans below depend on.
    Fixture::build(session, folder);
    // A tag walk shows in the plan as a colon and the tag's name, so finding ":DATA" proves that
    // the date range went through that tag.
    EXPECT_NE(plan(session, "SELECT * FROM plat_por WHERE data BETWEEN ? AND ?",
                   {day(2024, 1, 1), day(2024, 2, 1)})
                  .find(":DATA"),
              std::string::npos);
    EXPECT_NE(plan(session, "SELECT * FROM plat_por WHERE p_id IN (1, 2)").find(":P_ID"),
              std::string::npos);
    // The NAME tag holds upper-case keys but still serves an equality, since equal names have
    // equal upper-case keys. The rows it finds must then be compared exactly, or "РОМАШКА" would
    // match "Ромашка".
    EXPECT_NE(plan(session, "SELECT * FROM postav WHERE name = 'Ёлка'").find(":NAME"),
              std::string::npos);
    // The join looks up each payment's partner by kod, so it is the KOD tag of postav that must
    // appear.
    EXPECT_NE(
        plan(session, "SELECT * FROM plat_por p JOIN postav s ON s.kod = p.p_id").find(":KOD"),
        std::string::npos);
    EXPECT_NE(plan(session, "SELECT * FROM event WHERE id >= 13").find(":ID"), std::string::npos);
    // A range over an UPPER key says nothing of mixed-case names; an
    // expression over a field has no tag.
    EXPECT_EQ(plan(session, "SELECT * FROM postav WHERE name > 'Я'").find(":NAME"),
              std::string::npos);
    // Adding 0 leaves the value unchanged but makes the left side an expression, which is enough
    // to rule the P_ID tag out.
    EXPECT_EQ(plan(session, "SELECT * FROM plat_por WHERE p_id + 0 = 1").find(":P_ID"),
              std::string::npos);
}

}  // namespace
}  // namespace plat::tables::sql::testing
