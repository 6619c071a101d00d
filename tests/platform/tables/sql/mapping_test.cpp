// How values cross into SQLite and back: fields, parameters, results, and
// the temporary cursor a query fills.

#include "platform/tables/sql/functions.h"
#include "sql_fixture.h"

namespace plat::tables::sql::testing {
namespace {

using dbf::FieldType;

// Follows values through SQLite in both directions: table fields and parameters go in as SQLite
// storage types, and results come back as values of the platform's own types. Rows are read either
// one at a time through a RowReader or from the temporary table that query fills and registers in
// the session under an alias. Most tests therefore check both the value and the form it took, by
// typeof or by the resulting field definitions. The collation test at the end needs no tables and
// calls compareMachine directly.
class Mapping : public ::testing::Test {
protected:
    void SetUp() override { Fixture::build(session, folder); }
    Folder folder;
    DataSession session;
};

TEST_F(Mapping, AmountsComeBackExactlyAsStored) {
    struct {
        const char* nomd;
        const char* summa;
        // The storage type depends on the amount. 250.00 is whole and goes as an integer, 100.10
        // as a real, and 999999999999999.99 as text, since its 17 digits are more than the 15 a
        // double is sure to keep.
        const char* kind;
    } cases[] = {
        {"2", "999999999999999.99", "text"}, {"1", "100.10", "real"}, {"4", "250.00", "integer"}};
    for (const auto& c : cases) {
        RowReader r =
            rows(session, "SELECT summa, typeof(summa) FROM plat_por WHERE nomd = ?", {c.nomd});
        ASSERT_TRUE(r.next()) << c.nomd;
        // Trailing zeros come back too: the integer 250 is shown as 250.00, by the two decimals of
        // the field.
        EXPECT_EQ(r.value(0).number().toString(), c.summa);
        EXPECT_EQ(r.value(1).text(), c.kind);
        EXPECT_FALSE(r.next());
    }
}

TEST_F(Mapping, CurrencyAndFloatFieldsToo) {
    CreateOptions o;
    o.fields = {{"KURS", FieldType::Currency, 8, 0}, {"VES", FieldType::Float, 20, 3}};
    Table& t = session.create(folder / "kurs.dbf", o);
    // The first two kurs values are the ends of a signed 64-bit count of ten-thousandths. The
    // array's name hides the rows function within this test.
    const char* rows[][2] = {{"922337203685477.5807", "1234567890123456.123"},
                             {"-922337203685477.5808", "-0.001"},
                             {"12.3400", "7.000"}};
    for (auto& r : rows) {
        Assignment row[] = {{"kurs", dec(r[0])}, {"ves", dec(r[1])}};
        t.append(row);
    }
    // Ordering by rowid keeps the order of the appends, so the loop can step the cursor and the
    // array together.
    Table& back = query(session, "SELECT kurs, ves FROM kurs ORDER BY rowid");
    for (auto& r : rows) {
        EXPECT_EQ(back.value("kurs").number().toString(), r[0]);
        EXPECT_EQ(back.value("ves").number().toString(), r[1]);
        back.skip();
    }
    // The large amounts cancel to -0.0001, and adding 12.34 gives 12.3399. Doubles near
    // 922337203685477 lie 0.125 apart, so summing in them would lose the fraction.
    EXPECT_EQ(allRows(session, "SELECT sum(kurs), sum(ves) FROM kurs"),
              (std::vector<std::vector<std::string>>{{"12.3399", "1234567890123463.122"}}));
}

TEST_F(Mapping, DatesLogicalsAndMemos) {
    RowReader r = rows(session,
                       "SELECT p.data, p.nazn, s.firma, typeof(s.firma) FROM plat_por p "
                       "JOIN postav s ON s.kod = p.p_id WHERE p.nomd = '1'");
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.value("data"), day(2024, 3, 1));
    EXPECT_EQ(r.value("nazn"), values::Value("Оплата по счету 1"));
    // SQLite sees an integer here, yet the column comes back as a logical because it is read
    // straight from a logical field.
    EXPECT_EQ(r.value("firma"), values::Value(false));
    EXPECT_EQ(r.value(3).text(), "integer");

    // The empty date is '' and sorts before every date.
    RowReader empty = rows(session, "SELECT an_dat, an_dat = '' FROM log ORDER BY an_dat");
    ASSERT_TRUE(empty.next());
    // The empty text is turned back into a date that is empty, not into a character value or null.
    EXPECT_TRUE(empty.value(0).isDate() && empty.value(0).date().isEmpty());
    EXPECT_EQ(shown(empty.value(1)), "1");
}

TEST_F(Mapping, ParametersTakeTheSameForms) {
    values::Value big = dec("999999999999999.99");
    values::Value at = *values::DateTime::fromParts(2024, 3, 15, 9, 5, 7, 250);
    RowReader r =
        rows(session, "SELECT typeof(?1), typeof(?2), ?3, typeof(?4), typeof(?5), ?1, ?2, ?6",
             {dec("12.50"), big, day(2024, 3, 15), true, values::Value(), at});
    ASSERT_TRUE(r.next());
    std::vector<std::string> got;
    for (size_t i = 0; i < r.columnCount(); ++i) got.push_back(shown(r.value(i)));
    EXPECT_EQ(got,
              (std::vector<std::string>{"real", "text", "2024-03-15", "integer", "null", "12.5",
                                        "999999999999999.99", "2024-03-15 09:05:07.250"}));
    // The long amount is text on both sides of the comparison, so it matches exactly.
    EXPECT_EQ(allRows(session, "SELECT nomd FROM plat_por WHERE data = ? AND summa = ?",
                      {day(2024, 3, 15), big}),
              (std::vector<std::vector<std::string>>{{"2"}}));
    EXPECT_EQ(
        allRows(session, "SELECT count(*) FROM postav WHERE firma = @f", Params().set("@F", true)),
        (std::vector<std::vector<std::string>>{{"1"}}));
}

TEST_F(Mapping, QueryFillsATemporaryCursor) {
    Table& t = query(session,
                     "SELECT p_id, sum(summa) AS total, max(data) AS last, min(nomd) AS first "
                     "FROM plat_por GROUP BY p_id ORDER BY p_id",
                     {}, {.alias = "sums"});
    EXPECT_TRUE(t.isTemporary());
    EXPECT_EQ(&t, session.find("sums"));
    // Widths of computed columns come from the values: 1000000000000000.01 takes 16 digits, a
    // point and 2 decimals, so TOTAL is 19 wide. P_ID keeps the definition of its source field.
    const std::vector<dbf::FieldDef> expected = {{"P_ID", FieldType::Numeric, 5, 0},
                                                 {"TOTAL", FieldType::Numeric, 19, 2},
                                                 {"LAST", FieldType::Date, 8, 0},
                                                 {"FIRST", FieldType::Character, 1, 0}};
    ASSERT_EQ(t.fieldCount(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(t.field(i).def, expected[i]) << i;
    EXPECT_EQ(t.recordCount(), 5u);
    // The filled cursor is left on its first record, so one skip reaches the group of partner 2.
    EXPECT_EQ(t.recno(), 1u);
    t.skip();
    EXPECT_EQ(t.value("total").number().toString(), "1000000000000000.01");
    EXPECT_EQ(t.value("last"), day(2024, 3, 15));
}

TEST_F(Mapping, PlainFieldsKeepTheirDefinitions) {
    Table& t = query(session,
                     "SELECT s.kod, p.nomd, p.data, p.summa, p.nazn FROM postav s "
                     "LEFT JOIN plat_por p ON p.p_id = s.kod ORDER BY s.kod, p.nomd");
    // The trailing true marks a field that may be null. It is set on the columns from the right
    // side of the LEFT JOIN, which have no value when a partner has no payment, and not on KOD.
    const std::vector<dbf::FieldDef> expected = {{"KOD", FieldType::Numeric, 5, 0},
                                                 {"NOMD", FieldType::Character, 8, 0, true},
                                                 {"DATA", FieldType::Date, 8, 0, true},
                                                 {"SUMMA", FieldType::Numeric, 18, 2, true},
                                                 {"NAZN", FieldType::Memo, 4, 0, true}};
    ASSERT_EQ(t.fieldCount(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(t.field(i).def, expected[i]) << i;
    ASSERT_TRUE(t.locate("kod = 3"));
    EXPECT_TRUE(t.value("summa").isNull());
    ASSERT_TRUE(t.locate("kod = 2"));
    EXPECT_EQ(t.value("summa").number().toString(), "999999999999999.99");
}

TEST_F(Mapping, ResultNamesBecomeFieldNames) {
    Table& t = query(session,
                     "SELECT count(*), nomd AS nomd, 1 AS nomd, 'x' AS \"сумма\", "
                     "2 AS a_very_long_name FROM plat_por");
    std::vector<std::string> names;
    for (size_t i = 0; i < t.fieldCount(); ++i) names.push_back(t.field(i).name());
    // The second nomd gets a suffix to stay unique, a name in Cyrillic letters becomes EXP, and
    // a_very_long_name is cut to its first 10 characters.
    EXPECT_EQ(names, (std::vector<std::string>{"COUNT", "NOMD", "NOMD_2", "EXP", "A_VERY_LON"}));
}

TEST_F(Mapping, ACursorIsReplacedButATableIsNot) {
    query(session, "SELECT nomd FROM plat_por", {}, {.alias = "q"});
    // The statement reads q while its result is to replace q, so the old cursor must last until
    // its rows are counted.
    Table& again = query(session, "SELECT count(*) AS n FROM q", {}, {.alias = "q"});
    EXPECT_EQ(again.value("n"), values::Value(7));
    EXPECT_THROW(query(session, "SELECT 1", {}, {.alias = "postav"}), TableError);
    // The refusal must come before the real table is closed or replaced.
    EXPECT_FALSE(session.find("postav")->isTemporary());
}

TEST(MachineCollation, OrdersAsTheTagsDo) {
    struct {
        const char* a;
        const char* b;
        // The shorter text counts as padded with blanks: "Ив" equals "Ив  ", but comes after "Ив"
        // followed by \x01, which is below a blank. Letters go by Windows-1251 bytes, so Ё
        // precedes А, and a character outside that page sorts after я.
        int sign;
    } cases[] = {
        {"Ив", "Ив  ", 0}, {"Ив", "Ив\x01", 1}, {"Ив", "Ива", -1}, {"Ё", "А", -1},
        {"ё", "№", -1},    {"я", "ё", 1},       {"Z", "Ё", -1},    {"я", "中", -1},
        {"", " ", 0},      {"abc", "abd", -1},
    };
    for (const auto& c : cases) {
        // Only the sign of the result counts, so it is reduced to -1, 0 or 1 first.
        int got = compareMachine(c.a, c.b);
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " : " << c.b;
    }
}

}  // namespace
}  // namespace plat::tables::sql::testing
