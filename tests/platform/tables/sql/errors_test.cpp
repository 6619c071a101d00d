// Statements that cannot run say why, in Russian, and run nothing.

#include "sql_fixture.h"

namespace plat::tables::sql::testing {
namespace {

// Checks the messages of SqlError and the state left behind by statements that fail. Each test
// gets the fixture tables built into its own folder and session; failure runs a statement to its
// last row and hands back the error's message for comparison. The last test covers misuse of a
// RowReader instead, which shows as std::out_of_range rather than as an SqlError.
class Errors : public ::testing::Test {
protected:
    void SetUp() override { Fixture::build(session, folder); }

    /// The message of the SqlError that running `sql` gives.
    std::string failure(const std::string& sql, const Params& params = {}) {
        // Every row is read, so an error that arises only while stepping is caught as well. An
        // error of another type passes through and fails the test.
        try {
            allRows(session, sql, params);
        } catch (const SqlError& e) {
            EXPECT_EQ(e.statement(), sql);
            return e.what();
        }
        // This text matches no expected message, so a statement that wrongly succeeds fails the
        // comparison.
        return "no error";
    }

    Folder folder;
    DataSession session;
};

TEST_F(Errors, NameTheProblem) {
    struct {
        const char* sql;
        // Values are given either by position, as in {1, 2}, or by name through set. Both ways are
        // checked for a missing value and for a surplus one: two values for a single ? make number
        // 2 the surplus.
        Params params;
        const char* message;
    } cases[] = {
        {"SELECT * FROM nosuch", {}, "Ошибка в запросе: нет таблицы nosuch"},
        {"SELECT nosuch FROM postav", {}, "Ошибка в запросе: нет поля nosuch"},
        {"SELECT kod FROM postav JOIN plat_por ON p_id = kod, event WHERE id = 1",
         {},
         "Ошибка в запросе: неоднозначное имя поля id"},
        {"SELEC kod FROM postav", {}, "Ошибка в запросе: синтаксическая ошибка около \"SELEC\""},
        {"SELECT nosuch(kod) FROM postav", {}, "Ошибка в запросе: нет функции nosuch"},
        {"SELECT kod FROM postav WHERE sum(kod) > 1",
         {},
         "Ошибка в запросе: итоговая функция не на своем месте: sum()"},
        {"SELECT kod FROM", {}, "Ошибка в запросе: запрос не закончен"},
        {"   ", {}, "Ошибка в запросе: пустой запрос"},
        {"SELECT 1e308 * 10", {}, "Ошибка в запросе: число вне пределов"},
        {"SELECT 1; SELECT 2", {}, "Ошибка в запросе: в тексте больше одного запроса"},
        {"DELETE FROM postav", {}, "Ошибка в запросе: таблица postav только для чтения"},
        {"CREATE TABLE t(x)", {}, "Ошибка в запросе: запрос может только читать таблицы"},
        {"ATTACH DATABASE 'x.db' AS x", {}, "Ошибка в запросе: присоединять базы данных нельзя"},
        {"SELECT kod FROM postav WHERE kod = ?", {}, "Ошибка в запросе: не задан параметр номер 1"},
        {"SELECT kod FROM postav WHERE kod = :k", Params().set("n", 1),
         "Ошибка в запросе: не задан параметр :k"},
        {"SELECT kod FROM postav WHERE kod = ?",
         {1, 2},
         "Ошибка в запросе: лишний параметр номер 2"},
        {"SELECT kod FROM postav WHERE kod = :k", Params().set("k", 1).set("z", 2),
         "Ошибка в запросе: лишний параметр :z"},
    };
    for (const auto& c : cases) EXPECT_EQ(failure(c.sql, c.params), c.message) << c.sql;
}

TEST_F(Errors, ASumTooLargeForADecimal) {
    std::string nines(36, '9');
    // Twice 36 nines is 1999...98, a number of 37 digits, and the error speaks of the sum, not of
    // the operands. UNION ALL is needed: UNION would merge the two equal rows and leave a single
    // value to add.
    EXPECT_EQ(failure("SELECT sum(x) FROM (SELECT ? AS x UNION ALL SELECT ?)",
                      {dec(nines.c_str()), dec(nines.c_str())}),
              "Ошибка в запросе: сумма не помещается в число");
}

TEST_F(Errors, TheTablesStayUntouched) {
    failure("DELETE FROM postav");
    // All nine partners remain, and the refused statement leaves the count of open tables at four.
    EXPECT_EQ(session.table("postav").recordCount(), 9u);
    EXPECT_EQ(session.tables().size(), 4u);
}

TEST_F(Errors, ARowReaderAfterItsEnd) {
    RowReader r = rows(session, "SELECT kod FROM postav WHERE kod = 1");
    // A new reader stands before its first row, so next must return true before a value can be
    // read.
    EXPECT_THROW(r.value(0), std::out_of_range);
    EXPECT_TRUE(r.next());
    EXPECT_THROW(r.value("nosuch"), std::out_of_range);
    EXPECT_FALSE(r.next());
    // Asking again after the end is allowed and keeps returning false.
    EXPECT_FALSE(r.next());
    EXPECT_THROW(r.value(0), std::out_of_range);
}

}  // namespace
}  // namespace plat::tables::sql::testing
