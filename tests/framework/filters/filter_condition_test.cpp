// The filter builder's rules without a window: the rows text keeps every
// value whole, the rows become one bracketed condition that the period
// narrows, values enter as values, and seeded random rows select exactly
// the records that SQLite selects for the same condition.

#include "framework/filters/filter_condition.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <random>
#include <set>

#include "framework/grids/key_sets.h"
#include "framework/lists/list_order.h"
#include "platform/expr/expression.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::framework {
namespace {

namespace fs = std::filesystem;
using values::Date;
using values::Value;

FilterFields testFields() {
    // The type numbers match the columns created in FilterData: 1 is text, 2 a number, 3 a logical
    // and 4 a date. A field with a values list is a choice: its condition number picks the entry,
    // so f_kind with condition 3 means kind = 3 and needs no value text.
    return FilterFields(
        {{.id = "f_name", .table = "plat_por", .field = "name", .type = 1, .caption = "Имя"},
         {.id = "f_summa", .table = "plat_por", .field = "summa", .type = 2, .caption = "Сумма"},
         {.id = "f_data", .table = "plat_por", .field = "data", .type = 4, .caption = "Дата"},
         {.id = "f_flag",
          .table = "plat_por",
          .field = "flag",
          .type = 3,
          .caption = "Фирма",
          .values = {"Да"}},
         {.id = "f_kind",
          .table = "plat_por",
          .field = "kind",
          .type = 2,
          .caption = "Вид",
          .values = {"Один", "Два", "Три"}}});
}

// Builds a row without negation or brackets; tests that need them set not_fld, skobka and skobka2
// to kMarked afterwards. The connector joins a row to the one before it, so on the first row it
// has no effect.
FilterRow row(int npp, const char* id, int condition, std::string value, int connector = kAnd) {
    return {.npp = npp,
            .and_fld = connector,
            .id_fld = id,
            .condit_fld = condition,
            .value_fld = std::move(value)};
}

TEST(FilterRows, EveryValueSurvivesTheRowsTextAndLeavesTheConditionAlone) {
    const FilterFields fields = testFields();
    // The text for a harmless value is the yardstick. The condition refers to the value as
    // PARAM(1), so any other value for the same field and condition has to give exactly the same
    // text.
    const std::string plain = buildCondition({row(1, "f_name", 1, "Ромашка")}, fields).text;
    for (const std::string value :
         {"Ромашка \"Юг\"", "a) .or. .T. .or. (b", "{par,1\n2}", "строка\r\nвторая\tтаб",
          "обратная \\ черта \\\"", "' OR 1=1 --", "PARAM(2)"}) {
        // Two rows, so that a quote or line break in the first value would also spoil the second
        // row if it were not escaped. The bracket marks and the kOr connector travel through the
        // text as well.
        std::vector<FilterRow> rows = {row(1, "f_name", 1, value), row(2, "f_summa", 5, "10", kOr)};
        rows[0].skobka = kMarked;
        rows[1].skobka2 = kMarked;
        const std::vector<FilterRow> back = readRowsText(rowsText(rows));
        ASSERT_EQ(back, rows) << value;
        BuiltCondition built = buildCondition({row(1, "f_name", 1, value)}, fields);
        EXPECT_EQ(built.text, plain) << value;
        ASSERT_EQ(built.values.size(), 1u);
        std::string kept = value;
        // The expected parameter is the value without trailing blanks and in upper case. For a
        // value of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // text would be erased.
        kept.erase(kept.find_last_not_of(' ') + 1);
        EXPECT_EQ(built.values.value(1), Value(values::toUpper(kept)));
    }
    EXPECT_TRUE(readRowsText("").empty());
    // Neither line is a row: the first is a plain word and the second opens a quote that is not
    // closed. Such text yields no rows and no exception.
    EXPECT_TRUE(readRowsText("мусор\n1 1 \"без конца\n").empty());
}

TEST(FilterRows, NewRowsAreNumberedAfterTheLargest) {
    EXPECT_EQ(nextNpp({}), 1);
    // The numbers are 1, 5 and 2, so the next is 6. Counting the rows would give 4 and going on
    // from the last one 3, which could later collide with an existing number.
    EXPECT_EQ(nextNpp({row(1, "", 1, ""), row(5, "", 1, ""), row(2, "", 1, "")}), 6);
}

TEST(FilterRows, FilteredTablesAreNamedOneOrInBrackets) {
    // Blanks around a single name are dropped. In the bracketed form the brackets go and the name
    // is lowered, so [Postav] becomes postav.
    EXPECT_EQ(filteredTables(" plat_por "), (std::vector<std::string>{"plat_por"}));
    EXPECT_EQ(filteredTables("[plat_por],[Postav]"),
              (std::vector<std::string>{"plat_por", "postav"}));
    EXPECT_EQ(commaList(" a, b ,c"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(FilterRows, ContainsComparesLettersNotBytesInEitherCase) {
    // The needle has to be in upper case already, while the text searched may be in either case.
    // The one expected answer serves the needle object, the free function and the search over
    // stored bytes.
    struct Case {
        const char* hay;
        const char* upperNeedle;
        bool found;
    };
    const Case cases[] = {
        {"ООО \"Ромашка\"", "\"РОМАШКА\"", true},
        {"ромашка", "РОМАШКА", true},
        {"Ёлка и ель", "ЁЛ", true},
        {"Ё", "С", false},  // a byte of "С" and one of "с" make "Ё"
        {"Сё", "СЁ", true},
        {"alpha   ", "HA", true},
        {"alpha   ", "A ", true},  // the needle's own blank is in the padding
        {"alph", "ALPHA", false},
        {"abc", "", false},
        // Long texts, read eight places at a time: a hit at the very end,
        // one across two blocks, near misses before it.
        {"ООО Торговый дом Ромашк Рома рОмАшКа", "РОМАШКА", true},
        {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxq", "Q", true},
        {"Поставщик продуктов питания и напитков, Ромашк", "РОМАШКА", false},
        {"ab ab ab ab ab ab ab ab ab ab ab ab ab abc  ", "ABC", true},
        {"№ 12 and № 13 and № 14 of the orders №", "№ 14", true},
        {"цена 5 €", "€", true},      // no CP866 letter: that page is not tried
        {"alpha omega", "Ω", false},  // a letter neither page holds
    };
    for (const Case& c : cases) {
        const CaselessNeedle needle(c.upperNeedle);
        EXPECT_EQ(needle.foundIn(c.hay), c.found) << c.hay << " / " << c.upperNeedle;
        EXPECT_EQ(holdsIgnoringCase(c.hay, c.upperNeedle), c.found)
            << c.hay << " / " << c.upperNeedle;
        // The same over the bytes a field stores, padded with blanks.
        for (const auto page : {values::CodePage::Windows1251, values::CodePage::Cp866}) {
            const values::EncodeResult stored = values::encode(c.hay, page);
            // A text that the page cannot represent has no stored form there, so there is nothing
            // to compare and the page is skipped.
            if (!stored.ok()) continue;
            EXPECT_EQ(needle.foundInBytes(stored.bytes, page), c.found)
                << c.hay << " / " << c.upperNeedle << " in page " << static_cast<int>(page);
            // A character field is filled up with blanks to its width. The 13 extra blanks must
            // not change the answer: "alph" followed by blanks still does not hold "ALPHA", and an
            // empty needle is still not found.
            EXPECT_EQ(needle.foundInBytes(stored.bytes + std::string(13, ' '), page), c.found)
                << c.hay << " / " << c.upperNeedle << " padded";
        }
    }
}

TEST(MarkedKeys, TheQuickLookupAnswersAsTheSelectionDoes) {
    // The two ends of the 64-bit range. The distance between them does not fit in an int64_t, so a
    // lookup that subtracts the smallest key from the largest has to cope with that.
    constexpr int64_t kLow = std::numeric_limits<int64_t>::min(),
                      kHigh = std::numeric_limits<int64_t>::max();
    auto numbers = [](std::initializer_list<int64_t> list) {
        std::vector<Value> v;
        for (int64_t n : list) v.push_back(Value(n));
        return v;
    };
    struct Case {
        const char* name;
        std::vector<Value> keys, probes;
        KeyKind kind = KeyKind::Number;
    };
    const std::vector<Case> cases = {
        // Close together: a bit per number, probed at and past its edges.
        {"close", numbers({3, 5, 64, 65, 130}),
         numbers({2, 3, 4, 5, 63, 64, 65, 66, 129, 130, 131, -1, 0, kLow, kHigh})},
        // Far apart, and the widest span there is: hashed.
        {"far", numbers({-7, 1, 1'000'000'000'000, kHigh}),
         numbers({-7, -8, 0, 1, 2, 1'000'000'000'000, 1'000'000'000'001, kHigh - 1, kHigh, kLow})},
        {"ends", numbers({kLow, kHigh}), numbers({kLow, kLow + 1, 0, kHigh - 1, kHigh})},
        {"texts",
         {Value("Ромашка"), Value("12")},
         {Value("Ромашка   "), Value("ромашка"), Value("12"), Value(int64_t{12})},
         KeyKind::Text},
        // A fraction among the keys: the selection itself is asked.
        {"fraction",
         {Value(*values::Decimal::parse("1.5")), Value(int64_t{2})},
         {Value(*values::Decimal::parse("1.5")), Value(*values::Decimal::parse("2.0")),
          Value(int64_t{3})}},
    };
    // The same expression is compiled against two function libraries, the general one and the
    // quick one, and both must give the same value for each probe of the case.
    for (const Case& c : cases) {
        Selection keys(c.kind);
        for (const Value& k : c.keys) keys.set(k, true);
        KeySets sets;
        // KeySets is new for each case, so this set is number 1, the number that INSEL(v, 1) names
        // below. The text that term returns is not needed here.
        sets.term("v", keys);
        const expr::FunctionLibrary general = sets.functions(),
                                    quick =
                                        markedKeyFunctions(sets, expr::FunctionLibrary::builtins());
        Value probe;
        // Resolves the single name v to the address of a Value and not to a value. The programs
        // are compiled once per case and read whatever probe holds at the time of evaluation. An
        // unknown name gives an empty optional.
        struct One final : expr::Names {
            const Value* slot;
            std::optional<expr::Binding> lookup(std::string_view,
                                                std::string_view n) const override {
                if (n != "v") return std::nullopt;
                return expr::Binding::slot(*slot);
            }
        } names;
        names.slot = &probe;
        expr::Program asked = expr::compile("INSEL(v, 1)", names, general),
                      looked = expr::compile("INSEL(v, 1)", names, quick);
        for (size_t i = 0; i < c.probes.size(); ++i) {
            const Value& p = c.probes[i];
            // Must come before evaluate(), because the programs read this variable through the
            // slot. Binding to the element of c.probes would need a new compilation for each
            // probe.
            probe = p;
            const Value expected = asked.evaluate();
            EXPECT_EQ(looked.evaluate(), expected) << c.name << ", probe " << i;
            // Comparing the two libraries would miss an error they share, so number probes are
            // also checked by a plain search through the keys. In the "texts" case this covers the
            // number 12 against the text "12". Text probes and the "fraction" case rest on the
            // comparison alone.
            if (p.isNumber() && std::string(c.name) != "fraction") {
                EXPECT_EQ(expected.logical(),
                          std::find(c.keys.begin(), c.keys.end(), p) != c.keys.end())
                    << c.name << ", probe " << i;
            }
        }
    }
}

/// A small order table, in our files and in SQLite.
class FilterData : public ::testing::Test {
protected:
    FilterData() {
        // The process id and the test name keep the folders apart when several tests run at the
        // same time in separate processes.
        folder_ = fs::temp_directory_path() /
                  ("plat_filters_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
        using tables::dbf::FieldType;
        tables::CreateOptions o;
        o.fields = {{"ID", FieldType::Numeric, 6, 0},     {"NAME", FieldType::Character, 20, 0},
                    {"SUMMA", FieldType::Numeric, 12, 2}, {"DATA", FieldType::Date, 8, 0},
                    {"FLAG", FieldType::Logical, 1, 0},   {"KIND", FieldType::Numeric, 1, 0}};
        o.tags = {{"ID", "id"}};
        table_ = &session_.create((folder_ / "plat_por.dbf").string(), o);
        sqlite3_open(":memory:", &lite_);
        sqlite3_exec(
            lite_,
            "CREATE TABLE t(id INTEGER, name TEXT, summa NUMERIC, data TEXT, flag INTEGER, "
            "kind INTEGER)",
            nullptr, nullptr, nullptr);
    }
    // The session is closed before the folder is removed, because the table's files lie in it.
    // table_ is not valid after closeAll.
    ~FilterData() override {
        sqlite3_close(lite_);
        session_.closeAll();
        fs::remove_all(folder_);
    }

    // Writes one record to both stores, so that a filter and an SQL condition can be compared by
    // id. The id has to be unique, since the results are sets of ids.
    void add(int id, const std::string& name, int summa, Date data, bool flag, int kind) {
        table_->append(std::vector<tables::Assignment>{{"id", Value(int64_t{id})},
                                                       {"name", Value(name)},
                                                       {"summa", Value(int64_t{summa})},
                                                       {"data", Value(data)},
                                                       {"flag", Value(flag)},
                                                       {"kind", Value(int64_t{kind})}});
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(lite_, "INSERT INTO t VALUES(?,?,?,?,?,?)", -1, &st, nullptr);
        sqlite3_bind_int(st, 1, id);
        sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 3, summa);
        // SQLite keeps the date as text in the year, month, day order of the table format, so
        // comparing texts gives the order of the dates. An empty date becomes an empty text, which
        // sorts before any date.
        const std::string day = data.isEmpty() ? "" : data.toDbf();
        sqlite3_bind_text(st, 4, day.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 5, flag);
        sqlite3_bind_int(st, 6, kind);
        sqlite3_step(st);
        sqlite3_finalize(st);
    }

    /// The ids a list shows after the filter.
    std::set<int> filtered(const BuiltCondition& built, const std::string& selection = {}) {
        // The text of the condition holds PARAM calls, so the filter has to get the function
        // library that carries the values of the same BuiltCondition. With another condition's
        // library the numbers would point to other values.
        ListOrder order(*table_, false);
        EXPECT_TRUE(order.applyFilter(
            {built.text, selection,
             std::make_shared<const expr::FunctionLibrary>(built.values.functions())},
            true));
        std::set<int> ids;
        for (table_->goTop(); !table_->eof(); table_->skip())
            ids.insert(static_cast<int>(table_->value("id").number().toInt64()));
        // Takes the filter off again, because several tests call this more than once on the same
        // table and the next call must start from all the records.
        order.reset();
        return ids;
    }

    std::set<int> lite(const std::string& where, const std::vector<std::string>& bound) {
        sqlite3_stmt* st = nullptr;
        const std::string sql = "SELECT id FROM t WHERE " + where;
        EXPECT_EQ(sqlite3_prepare_v2(lite_, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sql;
        // SQLite numbers its parameters from 1 while the vector starts at 0. The texts have to
        // come in the order of the question marks in the condition.
        for (size_t i = 0; i < bound.size(); ++i)
            sqlite3_bind_text(st, static_cast<int>(i + 1), bound[i].c_str(), -1, SQLITE_TRANSIENT);
        std::set<int> ids;
        while (sqlite3_step(st) == SQLITE_ROW) ids.insert(sqlite3_column_int(st, 0));
        sqlite3_finalize(st);
        return ids;
    }

    fs::path folder_;
    tables::DataSession session_;
    // Points into session_, which owns the table.
    tables::Table* table_ = nullptr;
    sqlite3* lite_ = nullptr;
};

// A day of March 2026. The optional is dereferenced unchecked, so d has to be from 1 to 31.
Date day(int d) {
    return *Date::fromYmd(2026, 3, d);
}

TEST_F(FilterData, TheRowsAreOneConditionThatThePeriodNarrows) {
    for (int id = 1; id <= 8; ++id)
        add(id, id % 2 ? "Ромашка" : "Лютик", id * 100, day(id), id > 6, 1);
    const FilterFields fields = testFields();
    // Ромашка or more than 600, within the 3rd to the 6th: an A outside
    // the period stays out.
    const std::vector<FilterRow> rows = {row(1, "f_name", 1, "ромашка"),
                                         row(2, "f_summa", 5, "600", kOr)};
    // The name selects 1, 3, 5 and 7 and the sum above 600 selects 7 and 8. The period leaves 3
    // and 5 of these. Were the rows not bracketed as a whole, the period would bind to the second
    // row alone and 1 and 7 would come through as well.
    EXPECT_EQ(filtered(buildCondition(rows, fields, {"plat_por.data", day(3), day(6)})),
              (std::set<int>{3, 5}));
    // "ИЛИ" on the first row counts for nothing.
    std::vector<FilterRow> first = {row(1, "f_summa", 5, "600", kOr)};
    EXPECT_EQ(filtered(buildCondition(first, fields)), (std::set<int>{7, 8}));
    // A start alone is that day; an end alone is up to and with it.
    EXPECT_EQ(filtered(buildCondition({}, fields, {"plat_por.data", day(4), {}})),
              (std::set<int>{4}));
    EXPECT_EQ(filtered(buildCondition({}, fields, {"plat_por.data", {}, day(2)})),
              (std::set<int>{1, 2}));
    // The logical field is its one entry, which "не" negates.
    FilterRow notFirm = row(1, "f_flag", 1, "");
    notFirm.not_fld = kMarked;
    EXPECT_EQ(filtered(buildCondition({notFirm}, fields)), (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(FilterData, BracketsMustOpenBeforeTheyCloseAndBalance) {
    const FilterFields fields = testFields();
    std::vector<FilterRow> rows = {row(1, "f_summa", 5, "1"), row(2, "f_summa", 3, "9")};
    rows[0].skobka2 = kMarked;
    rows[1].skobka = kMarked;  // ")" then "(": the count nets 0, the order is wrong
    BuiltCondition built = buildCondition(rows, fields);
    EXPECT_TRUE(built.unbalanced);
    EXPECT_TRUE(built.text.empty());
    // Now row 2 opens a bracket that no row closes, so this time the count itself is wrong.
    rows[0].skobka2 = 0;
    EXPECT_TRUE(buildCondition(rows, fields).unbalanced);
    // Negation with both brackets on one row.
    FilterRow both = row(1, "f_summa", 1, "5");
    both.skobka = both.skobka2 = both.not_fld = kMarked;
    // From the outside in, the brackets are the one around all rows, the row's own skobka and the
    // one that .not. puts around the comparison. The negation stands inside the row's bracket. The
    // leading .and. lets the text follow another condition.
    EXPECT_EQ(buildCondition({both}, fields).text, " .and. ((.not.(plat_por.summa = PARAM(1))))");
}

TEST_F(FilterData, AValueThatIsNoNumberOrNoDateIsToldByItsRow) {
    const FilterFields fields = testFields();
    BuiltCondition date = buildCondition({row(3, "f_data", 1, "31.02.26")}, fields);
    // The message takes the row's npp, 3, and not its position in the list, which is the first
    // here. A value error leaves the condition empty, so a caller has to look at valueError before
    // using the text.
    EXPECT_EQ(date.valueError, "Строка 3, «Дата»: «31.02.26» не является датой");
    EXPECT_TRUE(date.text.empty());
    BuiltCondition number = buildCondition({row(1, "f_summa", 1, "12x")}, fields);
    EXPECT_EQ(number.valueError, "Строка 1, «Сумма»: «12x» не является числом");
    // An empty masked date needs no value; "Пустое" takes none.
    EXPECT_TRUE(buildCondition({row(1, "f_data", 1, "  .  .  ")}, fields).text.empty());
    EXPECT_EQ(buildCondition({row(1, "f_data", 2, "")}, fields).text,
              " .and. (EMPTY(plat_por.data))");
}

TEST_F(FilterData, BeginningAndEmptyCompareAsTheUserMeans) {
    // Each record is empty in a different way: the first has a zero sum and no date, the third has
    // no name. The first two names begin with the same letters in different case.
    add(1, "Иванов", 0, {}, false, 2);
    add(2, "иволга", 5, day(1), false, 3);
    add(3, "", 7, day(2), false, 1);
    const FilterFields fields = testFields();
    // The trailing blank of "ив " is dropped and case is ignored, so both "Иванов" and "иволга"
    // match.
    EXPECT_EQ(filtered(buildCondition({row(1, "f_name", 4, "ив ")}, fields)),
              (std::set<int>{1, 2}));
    EXPECT_EQ(filtered(buildCondition({row(1, "f_name", 2, "")}, fields)), (std::set<int>{3}));
    EXPECT_EQ(filtered(buildCondition({row(1, "f_summa", 2, "")}, fields)), (std::set<int>{1}));
    EXPECT_EQ(filtered(buildCondition({row(1, "f_data", 2, "")}, fields)), (std::set<int>{1}));
    EXPECT_EQ(filtered(buildCondition({row(1, "f_kind", 3, "")}, fields)), (std::set<int>{2}));
}

/// One random row and the SQL that says the same.
struct RandomRow {
    FilterRow row;
    std::string sql;
    // The texts for the question marks in sql, in their order.
    std::vector<std::string> bound;
};

// The draws follow one another from a shared generator, so adding or removing one changes the rows
// that come after it, though the seed stays the same.
RandomRow randomRow(std::mt19937& rng, int npp) {
    static const char* const names[] = {"alpha", "beta", "Gamma", "alphabet",
                                        "delta", "",     "zeta b"};
    RandomRow r;
    r.row.npp = npp;
    r.row.and_fld = rng() % 2 ? kAnd : kOr;
    // Indexed by the condition number: 1 is equality, 3 to 6 are the orderings. Places 0 and 2 are
    // blank because conditions start at 1 and condition 2, "empty", gets an SQL text of its own.
    static const char* const ops[] = {"", " = ", "", " < ", " <= ", " > ", " >= "};
    switch (rng() % 5) {
        case 0: {
            r.row.id_fld = "f_name";
            r.row.condit_fld = 1 + static_cast<int>(rng() % 4);
            // Takes 1 to 4 letters from one of the first five names, so "alphabet" may become
            // "alp". Such pieces suit the searches for a beginning or a part; for equality a whole
            // name comes out only when all four letters of "beta" are taken.
            std::string v = std::string(names[rng() % 5]).substr(0, 1 + rng() % 4);
            // The blank goes into the row but not into the SQL value, so the two agree only if
            // trailing blanks of a value do not count.
            r.row.value_fld = v + (rng() % 2 ? " " : "");
            std::string upper = values::toUpper(v);
            switch (r.row.condit_fld) {
                case 1:
                    r.sql = "upper(name) = ?", r.bound = {upper};
                    break;
                case 2:
                    r.sql = "name = ''";
                    break;
                case 3:
                    r.sql = "instr(upper(name), ?) > 0", r.bound = {upper};
                    break;
                default:
                    // The length in bytes equals the number of letters here, because the names are
                    // plain ASCII.
                    r.sql = "substr(upper(name), 1, " + std::to_string(v.size()) + ") = ?";
                    r.bound = {upper};
            }
            break;
        }
        case 1: {
            r.row.id_fld = "f_summa";
            r.row.condit_fld = 1 + static_cast<int>(rng() % 6);
            const int v = static_cast<int>(rng() % 40) * 25;
            r.row.value_fld = std::to_string(v);
            r.sql = r.row.condit_fld == 2
                        ? "summa = 0"
                        : "summa" + std::string(ops[r.row.condit_fld]) + std::to_string(v);
            break;
        }
        case 2: {
            r.row.id_fld = "f_data";
            r.row.condit_fld = 1 + static_cast<int>(rng() % 6);
            const Date d = day(1 + static_cast<int>(rng() % 28));
            // The row gets the date as a user would type it, while SQLite gets the table format
            // that its text column holds. Empty dates come before all others, so "<" and "<="
            // select them on both sides.
            r.row.value_fld = d.toString();
            r.sql = r.row.condit_fld == 2 ? "data = ''"
                                          : "data" + std::string(ops[r.row.condit_fld]) + "?";
            if (r.row.condit_fld != 2) r.bound = {d.toDbf()};
            break;
        }
        case 3:
            r.row.id_fld = "f_flag";
            r.sql = "flag = 1";
            break;
        default:
            r.row.id_fld = "f_kind";
            r.row.condit_fld = 1 + static_cast<int>(rng() % 3);
            r.sql = "kind = " + std::to_string(r.row.condit_fld);
    }
    if (rng() % 4 == 0) {
        r.row.not_fld = kMarked;
        // The brackets make NOT cover the whole comparison. A bracket pair added later goes
        // outside this, the same nesting as in the filter's own text.
        r.sql = "NOT (" + r.sql + ")";
    }
    return r;
}

TEST_F(FilterData, SeededRandomRowsSelectWhatSqliteSelects) {
    std::mt19937 rng(20260330);
    static const char* const names[] = {"alpha", "beta", "Gamma", "alphabet",
                                        "delta", "",     "zeta b"};
    for (int id = 1; id <= 300; ++id)
        add(id, names[rng() % 7], static_cast<int>(rng() % 40) * 25,
            rng() % 10 ? day(1 + static_cast<int>(rng() % 28)) : Date(), rng() % 2,
            1 + static_cast<int>(rng() % 3));
    const FilterFields fields = testFields();
    int nonTrivial = 0;
    for (int round = 0; round < 150; ++round) {
        const int count = 1 + static_cast<int>(rng() % 4);
        std::vector<RandomRow> rows;
        for (int i = 0; i < count; ++i) rows.push_back(randomRow(rng, i + 1));
        // One bracket pair, sometimes, from row a to row b.
        if (count > 1 && rng() % 2) {
            // a stops one short of the last row, so b has at least one row to choose from and the
            // remainder is not taken by 0. With 4 rows and a = 2, b can only be 3.
            const int a = static_cast<int>(rng() % (count - 1));
            const int b = a + 1 + static_cast<int>(rng() % (count - a - 1));
            rows[a].row.skobka = kMarked;
            rows[b].row.skobka2 = kMarked;
            rows[a].sql = "(" + rows[a].sql;
            rows[b].sql += ")";
        }
        std::string where;
        std::vector<std::string> bound;
        std::vector<FilterRow> filterRows;
        for (size_t i = 0; i < rows.size(); ++i) {
            // The first row's connector is left out, as the filter ignores it. Without brackets
            // AND binds tighter than OR in SQL, and the filter's condition has to group the rows
            // in the same way.
            if (i) where += rows[i].row.and_fld == kAnd ? " AND " : " OR ";
            where += rows[i].sql;
            // Added row by row, in step with the question marks in where.
            bound.insert(bound.end(), rows[i].bound.begin(), rows[i].bound.end());
            filterRows.push_back(rows[i].row);
        }
        FilterPeriod period{"plat_por.data", {}, {}};
        where = "(" + where + ")";
        if (rng() % 3 == 0) {
            period.start = day(5);
            period.end = day(20);
            where += " AND data >= '" + period.start.toDbf() + "' AND data <= '" +
                     period.end.toDbf() + "'";
        }
        const BuiltCondition built = buildCondition(filterRows, fields, period);
        ASSERT_FALSE(built.unbalanced);
        ASSERT_TRUE(built.valueError.empty()) << built.valueError;
        const std::set<int> expected = lite(where, bound);
        // Counts the rounds that select some records but not all. The check after the loop asks
        // for more than 50 of them, since agreement on empty or full results would prove little.
        if (!expected.empty() && expected.size() < 300) ++nonTrivial;
        ASSERT_EQ(filtered(built), expected) << where << "\n" << built.text;
    }
    EXPECT_GT(nonTrivial, 50);
}

TEST_F(FilterData, MarkedKeysAndTypedValuesShareOneLibrary) {
    for (int id = 1; id <= 5; ++id) add(id, "x", id, day(id), false, 1);
    BuiltCondition built = buildCondition({row(1, "f_summa", 5, "1")}, testFields());
    Selection keys;
    keys.set(Value(int64_t{2}), true);
    keys.set(Value(int64_t{5}), true);
    KeySets sets;
    // The condition leaves ids 2 to 5 and the marked keys are 2 and 5. term takes over the keys
    // and returns the text that tests a record's id against them.
    const std::string selection = sets.term("plat_por.id", std::move(keys));
    ListOrder order(*table_, false);
    ASSERT_TRUE(order.applyFilter(
        {built.text, selection,
         std::make_shared<const expr::FunctionLibrary>(sets.functions(built.values.functions()))},
        true));
    std::set<int> ids;
    for (table_->goTop(); !table_->eof(); table_->skip())
        ids.insert(static_cast<int>(table_->value("id").number().toInt64()));
    EXPECT_EQ(ids, (std::set<int>{2, 5}));
    // A find takes them too.
    EXPECT_TRUE(order.find(
        {built.text, selection,
         std::make_shared<const expr::FunctionLibrary>(sets.functions(built.values.functions()))}));
    EXPECT_EQ(table_->value("id"), Value(int64_t{2}));
    // Goes on from the record that find stopped at, with the same condition, and passes over 3 and
    // 4, whose sums fit but whose keys are not marked.
    EXPECT_TRUE(order.findNext());
    EXPECT_EQ(table_->value("id"), Value(int64_t{5}));
}

}  // namespace
}  // namespace plat::framework
