// The cross-tab builder over small cursors, and over tables in a folder.

#include "reporting/xtab/er_xtab.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::reporting::xtab {
namespace {

using tables::Assignment;
using tables::Table;
using tables::dbf::FieldDef;
using tables::dbf::FieldType;
using values::Decimal;
using values::Value;

// The text must be a valid decimal, since the parse result is dereferenced directly.
Value num(const char* text) {
    return Value(*Decimal::parse(text));
}

// Collects what the builder reports, in order. The callbacks from sink() hold a pointer to this
// object, so it must stay in place for as long as they are used.
struct Recorder {
    std::vector<std::string> warnings;
    std::vector<std::string> status;
    XtabMessages sink() {
        return {[this](const std::string& t) { warnings.push_back(t); },
                [this](const std::string& t) { status.push_back(t); }};
    }
};

class XtabTest : public ::testing::Test {
protected:
    /// A cursor `src` of the fields, filled with the rows (values by position).
    Table& source(std::vector<FieldDef> fields, const std::vector<std::vector<Value>>& rows) {
        // The cursor is named src each time, so tests that build several sources close the
        // session's tables in between. A row must not hold more values than there are fields.
        tables::CreateOptions options;
        options.fields = std::move(fields);
        Table& table = session.createCursor("src", options);
        for (const auto& row : rows) {
            std::vector<Assignment> record;
            for (size_t i = 0; i < row.size(); ++i)
                record.push_back({table.field(i).name(), row[i]});
            table.append(record);
        }
        return table;
    }
    /// Sales by name and month: name C, month N, sum N, count N.
    Table& sales() {
        // Иванов has two rows for month 3, which must add up to 10.50 + 1.50 = 12.00, and none for
        // month 2. Петров has none for month 3. These gaps are the empty cells that the first test
        // looks at.
        return source({{"NAME", FieldType::Character, 10},
                       {"MONTH", FieldType::Numeric, 2},
                       {"SUM", FieldType::Numeric, 10, 2},
                       {"COUNT", FieldType::Numeric, 5}},
                      {{"Иванов", 3, num("10.50"), 1},
                       {"Петров", 1, num("4.00"), 2},
                       {"Иванов", 1, num("2.25"), 1},
                       {"Иванов", 3, num("1.50"), 4},
                       {"Петров", 2, num("7.00"), 1}});
    }
    std::vector<std::string> names(Table& table) {
        std::vector<std::string> all;
        for (size_t i = 0; i < table.fieldCount(); ++i) all.push_back(table.field(i).name());
        return all;
    }
    // Leaves the table at its end, so a caller that reads a record afterwards has to position it
    // again.
    std::vector<Value> column(Table& table, std::string_view field) {
        std::vector<Value> all;
        for (table.goTop(); !table.eof(); table.skip()) all.push_back(table.value(field));
        return all;
    }
    XtabResult build(Table* src, XtabRequest request) {
        return er_xtab(src, request, recorder.sink());
    }

    tables::DataSession session;
    Recorder recorder;
};

TEST_F(XtabTest, SalesByMonthGiveOneRowPerNameAndTwoCellsPerMonth) {
    for (bool nullCells : {false, true}) {
        SCOPED_TRACE(nullCells);
        Table& src = sales();
        // Sort 2 puts the months in ascending order, although 3 is the first one in the source.
        XtabResult out =
            build(&src, {.columnField = "month", .columnSort = 2, .nullCells = nullCells});
        ASSERT_TRUE(out);
        EXPECT_TRUE(recorder.warnings.empty());
        // The number after the first underscore is the data field and the one at the end is the
        // column, so _2____3 is COUNT for the third month. One name and 2 * 3 cells make seven
        // fields.
        EXPECT_EQ(names(*out.result),
                  (std::vector<std::string>{"NAME", "_1____1", "_2____1", "_1____2", "_2____2",
                                            "_1____3", "_2____3"}));
        EXPECT_EQ(column(*out.columns, "cf"), (std::vector<Value>{1, 2, 3}));
        EXPECT_EQ(out.columns->alias(), "c_list");
        EXPECT_EQ(out.result->alias(), "er_xtab");
        // The build reads the source through and leaves it at its end.
        EXPECT_TRUE(src.eof());
        // A cell with no source row is null when nullCells is set and zero otherwise.
        const Value empty = nullCells ? Value() : Value(0);
        // Rows in the order the names first occur; the two March rows add up.
        Table& r = *out.result;
        r.goTop();
        EXPECT_EQ(values::trimmedText(r.value("name")), "Иванов");
        EXPECT_EQ(r.value("_1____1"), num("2.25"));
        EXPECT_EQ(r.value("_2____1"), num("1"));
        EXPECT_EQ(r.value("_1____2"), empty);
        EXPECT_EQ(r.value("_2____2"), empty);
        EXPECT_EQ(r.value("_1____3"), num("12.00"));
        EXPECT_EQ(r.value("_2____3"), num("5"));
        r.skip();
        EXPECT_EQ(values::trimmedText(r.value("name")), "Петров");
        EXPECT_EQ(r.value("_1____2"), num("7.00"));
        EXPECT_EQ(r.value("_1____3"), empty);
        r.skip();
        EXPECT_TRUE(r.eof());
        // Closes the source and both outputs so that the next pass can create them anew. The table
        // references taken above are not to be used after this.
        session.closeAll();
    }
}

TEST_F(XtabTest, RowTotalsOverFourColumnsCountEveryColumn) {
    // Four months; the second name has one filled cell only.
    struct Case {
        int kind;
        const char* first;
        const char* second;
    };
    // Kind 1 is the sum, 2 the average, 3 the largest and 4 the smallest cell. Empty cells count
    // as zero even though nullCells is set: for b the average is 8 / 4 = 2 and the smallest is 0.
    // For a the average is 10 / 4 = 2.5.
    for (const Case& c :
         {Case{1, "10", "8"}, Case{2, "2.5", "2"}, Case{3, "4", "8"}, Case{4, "1", "0"}}) {
        SCOPED_TRACE(c.kind);
        Table& src = source({{"NAME", FieldType::Character, 5},
                             {"MONTH", FieldType::Numeric, 2},
                             {"SUM", FieldType::Numeric, 6, 1}},
                            {{"a", 1, 1}, {"a", 2, 2}, {"a", 3, 3}, {"a", 4, 4}, {"b", 2, 8}});
        XtabResult out =
            build(&src, {.columnField = "MONTH", .rowTotals = c.kind, .nullCells = true});
        ASSERT_TRUE(out);
        Table& r = *out.result;
        // The total comes after the cells, and its field is 20 wide with 5 decimals whatever the
        // width of SUM.
        EXPECT_EQ(names(r).back(), "___1");
        EXPECT_EQ(r.field(r.fieldCount() - 1).def,
                  (FieldDef{"___1", FieldType::Numeric, 20, 5, true}));
        EXPECT_EQ(column(r, "___1"), (std::vector<Value>{num(c.first), num(c.second)}));
        session.closeAll();
    }
}

TEST_F(XtabTest, KeyListChoosesTheRowsItNames) {
    auto rows = [&](const char* keys) {
        Table& src = source({{"FIRM", FieldType::Character, 5},
                             {"DEPT", FieldType::Character, 5},
                             {"KIND", FieldType::Character, 3},
                             {"SUM", FieldType::Numeric, 6}},
                            {{"f1", "d1", "x", 1}, {"f1", "d2", "y", 2}, {"f2", "d1", "x", 4}});
        XtabResult out = build(&src, {.columnField = "kind", .keyFields = keys});
        EXPECT_TRUE(out);
        std::vector<std::string> found;
        // There is no goTop here, so the loop relies on the build leaving the result on its first
        // record.
        for (Table& r = *out.result; !r.eof(); r.skip())
            found.push_back(values::trimmedText(r.value("firm")) + "/" +
                            values::trimmedText(r.value("dept")) + ":" +
                            r.value("_1____1").number().toString() + "," +
                            r.value("_1____2").number().toString());
        session.closeAll();
        return found;
    };
    // With an empty key list both fields before KIND form the key, which gives three separate
    // rows. Cells with no source row read as 0.
    EXPECT_EQ(rows(""), (std::vector<std::string>{"f1/d1:1,0", "f1/d2:0,2", "f2/d1:4,0"}));
    // A key of the first field: the other row field comes from the first row.
    EXPECT_EQ(rows("Firm"), (std::vector<std::string>{"f1/d1:1,2", "f2/d1:4,0"}));
    // A list that names no row field: every source row adds into one row.
    EXPECT_EQ(rows("kind,sum,nothing"), (std::vector<std::string>{"f1/d1:5,2"}));
}

TEST_F(XtabTest, ChecksFailInTheirOrderWithTheirWarnings) {
    // The position of a field decides its part: those before the column field make the rows and
    // those after it the data. The cases pick fields by index, so the order of this list matters.
    const std::vector<FieldDef> fields{
        {"NAME", FieldType::Character, 5}, {"NOTE", FieldType::Memo},
        {"MONTH", FieldType::Numeric, 2},  {"FLAG", FieldType::Logical},
        {"SUM", FieldType::Numeric, 6},    {"REST", FieldType::Memo}};
    struct Case {
        std::vector<size_t> keep;  // fields of `fields` in the source
        const char* column;
        const char* warning;
    };
    // The second case names a field that exists in the list but is not kept in the source. In the
    // third, only a memo stands before the column field, and a memo makes no row. The last one has
    // a valid numeric field, yet the logical field after it still fails the build.
    const std::vector<Case> cases{
        {{0, 2, 4}, "nothing", "Не наидено поле для создания колонок"},
        {{0, 2, 4}, "note", "Не наидено поле для создания колонок"},
        {{1, 2, 4}, "month", "Не обнаружено полей для создания строк"},
        {{0, 3, 4}, "flag", "Неверный тип поля для построения колонок"},
        {{0, 2, 5}, "month", "Не обнаружено полей для данных x-таблицы"},
        {{0, 2, 3}, "month", "Неверный тип полей данных"},
        {{0, 2, 4, 3}, "month", "Неверный тип полей данных"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        std::vector<FieldDef> kept;
        for (size_t i : c.keep) kept.push_back(fields[i]);
        // The source has no records, so these warnings depend on its structure alone.
        Table& src = source(kept, {});
        recorder.warnings.clear();
        EXPECT_FALSE(build(&src, {.columnField = c.column}));
        EXPECT_EQ(recorder.warnings, std::vector<std::string>{c.warning});
        // A refused build must leave neither the result nor the column list open.
        EXPECT_FALSE(session.find("er_xtab"));
        EXPECT_FALSE(session.find("c_list"));
        session.closeAll();
    }
    recorder.warnings.clear();
    EXPECT_FALSE(build(nullptr, {.columnField = "month"}));
    // The space at the end belongs to the expected text.
    EXPECT_EQ(recorder.warnings, std::vector<std::string>{
                                     "Не обнаружено открытой таблицы в текущей рабочей области "});
}

TEST_F(XtabTest, MemoAfterTheColumnFieldIsIgnoredAndCaseDoesNotMatter) {
    Table& src = source({{"NAME", FieldType::Character, 5},
                         {"Month", FieldType::Date},
                         {"NOTE", FieldType::Memo},
                         {"SUM", FieldType::Currency},
                         {"NOTE2", FieldType::Memo}},
                        {{"a", *values::Date::fromYmd(2026, 5, 1), "x", num("1.5")}});
    // The column name is found whatever its case. The memos on both sides of SUM give no cells, so
    // a single data field remains.
    XtabResult out = build(&src, {.columnField = "mOnTh"});
    ASSERT_TRUE(out);
    EXPECT_EQ(names(*out.result), (std::vector<std::string>{"NAME", "_1____1"}));
    // The cell keeps the type of its data field, and the column list keeps the value as a date
    // instead of text.
    EXPECT_EQ(out.result->field(1).type(), FieldType::Currency);
    EXPECT_EQ(column(*out.columns, "cf"), (std::vector<Value>{*values::Date::fromYmd(2026, 5, 1)}));
}

TEST_F(XtabTest, MoreThan255FieldsAreRefusedAndTheSettingsComeBack) {
    std::vector<std::vector<Value>> rows;
    // Each record has its own N. With three data fields, 100 values would need 1 + 300 fields; the
    // one marked deleted below still leaves 1 + 297.
    for (int i = 1; i <= 100; ++i) rows.push_back({"a", i, 1, 2, 3});
    Table& src = source({{"NAME", FieldType::Character, 5},
                         {"N", FieldType::Numeric, 3},
                         {"A", FieldType::Numeric, 3},
                         {"B", FieldType::Numeric, 3},
                         {"C", FieldType::Numeric, 3}},
                        rows);
    // Both settings are turned off so that a build that left its own values behind would be
    // noticed, after a refusal here and after a success below.
    session.settings().exactCompare = false;
    session.settings().deletedHidden = false;
    src.go(5);
    src.markDeleted();
    EXPECT_FALSE(build(&src, {.columnField = "n"}));
    EXPECT_EQ(recorder.warnings,
              std::vector<std::string>{"Количество результирующих колонок превышает 255"});
    EXPECT_FALSE(session.find("c_list"));
    EXPECT_FALSE(session.find("er_xtab"));
    EXPECT_FALSE(session.settings().exactCompare);
    EXPECT_FALSE(session.settings().deletedHidden);
    // The status texts were shown and cleared.
    EXPECT_EQ(recorder.status.front(), "Создание перекрестной таблицы ...");
    EXPECT_EQ(recorder.status.back(), "");

    // 84 values of three fields with the name fit (1 + 252); the deleted
    // record is hidden while the build runs, and the settings come back.
    for (uint32_t recno = 85; recno <= 100; ++recno) {
        src.go(recno);
        src.markDeleted();
    }
    XtabResult out = build(&src, {.columnField = "n"});
    ASSERT_TRUE(out);
    // 1 + 83 * 3 = 250 fields. If the build followed the caller's setting and read deleted
    // records, it would see 100 values and be refused again.
    EXPECT_EQ(out.result->fieldCount(), 1u + 83 * 3);
    EXPECT_EQ(out.columns->recordCount(), 83u);
    EXPECT_FALSE(session.settings().exactCompare);
    EXPECT_FALSE(session.settings().deletedHidden);
}

TEST_F(XtabTest, ColumnsFollowTheAskedOrder) {
    // The order is either a number or a text naming a field, optionally with a colon and a
    // direction. The tables are closed after each call so that src can be created again.
    auto order = [&](Value sort) {
        Table& src = source({{"NAME", FieldType::Character, 5},
                             {"MNAME", FieldType::Character, 8},
                             {"MNO", FieldType::Numeric, 2},
                             {"SUM", FieldType::Numeric, 6}},
                            {{"a", "март", 3, 1},
                             {"a", "январь", 1, 1},
                             {"b", "февраль", 2, 1},
                             {"b", "март", 3, 1}});
        // The month number follows the column field, so it is a data field.
        std::vector<std::string> found;
        XtabResult out = build(&src, {.columnField = "mname", .columnSort = sort});
        if (out)
            for (const Value& v : column(*out.columns, "cf"))
                found.push_back(values::trimmedText(v));
        session.closeAll();
        return found;
    };
    // No order and order 1 both keep the columns as they first occur in the source.
    EXPECT_EQ(order(Value()), (std::vector<std::string>{"март", "январь", "февраль"}));
    EXPECT_EQ(order(1), (std::vector<std::string>{"март", "январь", "февраль"}));
    // Order 2 sorts the column values upwards and 3 downwards. As these are texts, the result is
    // alphabetical and not by calendar.
    EXPECT_EQ(order(2), (std::vector<std::string>{"март", "февраль", "январь"}));
    EXPECT_EQ(order(3), (std::vector<std::string>{"январь", "февраль", "март"}));
    // Sorting by MNO gives the calendar order, since each name carries its month number. Direction
    // 2 is ascending, 3 descending, and a field without a direction sorts upwards.
    EXPECT_EQ(order("mno:2"), (std::vector<std::string>{"январь", "февраль", "март"}));
    EXPECT_EQ(order("MNO:3"), (std::vector<std::string>{"март", "февраль", "январь"}));
    EXPECT_EQ(order("mno"), (std::vector<std::string>{"январь", "февраль", "март"}));
    EXPECT_EQ(order("mname:3"), (std::vector<std::string>{"январь", "февраль", "март"}));
    recorder.warnings.clear();
    // A direction of 7 is refused: the build gives no result, so the list stays empty, and the
    // warning quotes the order as it was written.
    EXPECT_TRUE(order("mno:7").empty());
    EXPECT_EQ(recorder.warnings, std::vector<std::string>{"Неверный порядок колонок: mno:7"});
}

TEST_F(XtabTest, SumsThatOutgrowTheirFieldWidenIt) {
    Table& src = source({{"NAME", FieldType::Character, 5},
                         {"K", FieldType::Character, 1},
                         {"QTY", FieldType::Numeric, 3},
                         {"N", FieldType::Integer}},
                        {{"a", "x", 900, 2000000000}, {"a", "x", 800, 2000000000}});
    XtabResult out = build(&src, {.columnField = "k"});
    ASSERT_TRUE(out);
    out.result->goTop();
    EXPECT_EQ(out.result->value("_1____1"), Value(1700));
    EXPECT_EQ(out.result->value("_2____1"), Value(int64_t{4000000000}));
    // The numeric cell is widened to the four digits that the sum needs.
    EXPECT_EQ(out.result->field(1).def, (FieldDef{"_1____1", FieldType::Numeric, 4, 0, true}));
}

TEST_F(XtabTest, OutputsReplaceOpenOnesAndKeepTheirNames) {
    Table& src = sales();
    tables::CreateOptions old;
    old.fields = {{"X", FieldType::Numeric, 2}};
    // A cursor with the name of the result is already open. The build must replace it, which the
    // seven fields below show, as this one has a single field.
    session.createCursor("itog", old);
    // Named after the result as a cursor, the column list stays c_list.
    XtabResult out = build(&src, {.columnField = "month", .resultName = "itog"});
    ASSERT_TRUE(out);
    EXPECT_EQ(out.result, session.find("itog"));
    EXPECT_EQ(out.columns, session.find("c_list"));
    EXPECT_EQ(out.result->fieldCount(), 7u);
    // Writing over the source is refused, and the source stays.
    recorder.warnings.clear();
    EXPECT_FALSE(build(&src, {.columnField = "month", .resultName = "src"}));
    EXPECT_EQ(recorder.warnings.size(), 1u);
    // The same pointer shows that the source was neither closed nor created again.
    EXPECT_EQ(session.find("src"), &src);
}

TEST_F(XtabTest, TablesAreWrittenInTheCurrentFolder) {
    // The process id and a random number keep test runs from sharing a folder.
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("xtab_" + std::to_string(::getpid()) + "_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    session.setDefaultFolder(dir.string());
    Table& src = sales();
    // The names are sorted because a directory is listed in no set order.
    auto files = [&] {
        std::vector<std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().extension() != ".tjn")  // the tables' journals
                all.push_back(entry.path().filename().string());
        std::sort(all.begin(), all.end());
        return all;
    };
    XtabResult out = build(&src, {.columnField = "month", .noCursor = true});
    ASSERT_TRUE(out);
    EXPECT_FALSE(out.result->isTemporary());
    EXPECT_EQ(files(), (std::vector<std::string>{"c_list.dbf", "er_xtab.dbf"}));
    // The folder part of the name is not used: itog.dbf appears in the current folder, and the
    // alias is the last part alone. The column list keeps its own name here too.
    out = build(&src, {.columnField = "month", .resultName = "sub/itog", .noCursor = true});
    ASSERT_TRUE(out);
    EXPECT_EQ(out.columns->alias(), "c_list");
    EXPECT_EQ(out.result->alias(), "itog");
    EXPECT_EQ(files(),
              (std::vector<std::string>{"c_list.dbf", "er_xtab.dbf", "itog.dbf", "itog.fld"}));
    EXPECT_EQ(out.result->recordCount(), 2u);
    // A sum that no field can hold fails the build, and leaves no table.
    session.closeAll();
    std::filesystem::remove(dir / "itog.dbf");
    std::filesystem::remove(dir / "itog.fld");
    // The largest value of a 20-digit field plus 1 takes 21 digits, so here widening cannot help.
    Table& big = source({{"NAME", FieldType::Character, 5},
                         {"K", FieldType::Character, 1},
                         {"N", FieldType::Numeric, 20}},
                        {{"a", "x", num("99999999999999999999")}, {"a", "x", 1}});
    recorder.warnings.clear();
    EXPECT_FALSE(build(&big, {.columnField = "k", .resultName = "itog", .noCursor = true}));
    ASSERT_EQ(recorder.warnings.size(), 1u);
    // The warning has to name the cell whose sum did not fit.
    EXPECT_NE(recorder.warnings[0].find("_1____1"), std::string::npos) << recorder.warnings[0];
    EXPECT_FALSE(session.find("itog"));
    // No itog.dbf may remain after the failure. The er_xtab.dbf still listed is the one from the
    // first build.
    EXPECT_EQ(files(), (std::vector<std::string>{"c_list.dbf", "er_xtab.dbf"}));
    session.closeAll();
    std::filesystem::remove_all(dir);
}

TEST(XtabNames, GeneratedFieldNames) {
    // A cell name has seven characters: an underscore, the number of the data field, then the
    // column number with underscores filling the space before it. Column 12 of field 1 is _1___12,
    // while column 100 of field 12 leaves room for one underscore, as in _12_100.
    EXPECT_EQ(GenFieldName(12, 1), "_1___12");
    EXPECT_EQ(GenFieldName(3, 2), "_2____3");
    EXPECT_EQ(GenFieldName(100, 12), "_12_100");
    // A total's name is four characters long and is filled in the same way.
    EXPECT_EQ(rowTotalName(1), "___1");
    EXPECT_EQ(rowTotalName(12), "__12");
    // Reads the column number back from a cell name. A name that is not of this form gives 0,
    // which no column uses as they count from 1.
    EXPECT_EQ(columnOfCell("_1___12"), 12);
    EXPECT_EQ(columnOfCell("_12_100"), 100);
    EXPECT_EQ(columnOfCell("NAME"), 0);
}

}  // namespace
}  // namespace plat::reporting::xtab
