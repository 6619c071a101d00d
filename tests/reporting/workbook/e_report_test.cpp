// The report object where no office is needed: what stops its construction
// and its run, the data query, and an office that is missing.

#include "reporting/workbook/e_report.h"

#include <gtest/gtest.h>

#include "report_support.h"
#include "reporting/workbook/e_report_query.h"
#include "reporting/workbook/template_scope.h"

namespace plat::reporting::workbook::testing {
namespace {

using tables::dbf::FieldType;
using values::Decimal;
using values::Value;
namespace msg = report_messages;

Value n(int v) {
    return Value(Decimal(v));
}

// The module path set here does not exist, so no office can be loaded. Whatever passes in these
// tests, such as Init without a template, does its work before an office is needed.
class EReportTest : public ::testing::Test {
protected:
    void SetUp() override { sheets::setModuleFile("/nonexistent/plat_sheets_uno.so"); }

    tables::Table& numbers(int count) {
        tables::Table& t = cursor(session, "src", {{"NUM", FieldType::Numeric, 6}}, {});
        for (int i = 1; i <= count; ++i) t.append({{{"NUM", n(i)}}});
        // Appending leaves the table on its last record, so it is put back on the first.
        t.goTop();
        return t;
    }
    ReportRequest programmatic(tables::Table* source) {
        ReportRequest r;
        r.cfile = "отчет";
        r.source = source;
        return r;
    }

    tables::DataSession session;
    Recorded ui;
};

TEST(ReportTitleTest, TheOutputNameWithoutFolderAndExtension) {
    // The cases cover both kinds of slash, an extension in capitals, a name with no extension, and
    // a blank name, which gives an empty title.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Платежное поручение.xls", "Платежное поручение"},
        {"отчеты/Доверенность.XLSX", "Доверенность"},
        {"C:\\Отчеты\\Договор.xls", "Договор"},
        {"temp", "temp"},
        {"  ", ""},
    };
    for (const auto& [name, title] : cases) EXPECT_EQ(reportTitle(name), title) << name;
}

TEST_F(EReportTest, NothingSelectedAndAMissingTemplateMakeNoObject) {
    EXPECT_EQ(e_report::Init(programmatic(nullptr)), nullptr);
    tables::Table& t = numbers(3);
    ReportRequest r = programmatic(&t);
    r.templateFile = "нет_такого.xls";
    EXPECT_EQ(e_report::Init(r), nullptr);
    EXPECT_EQ(ui.texts(),
              (std::vector<std::string>{msg::kNoTable, "Не найден шаблон отчетанет_такого.xls"}));
    EXPECT_EQ(ui.alerts[1].title, "Генератор отчетов <e_report>");
    EXPECT_EQ(ui.alerts[1].icon, core::AlertIcon::Exclamation);
    EXPECT_FALSE(ui.alerts[1].yesNo);

    // The switch silences only the message: Init still returns null.
    r.switches.lERNoShowWarning = true;
    EXPECT_EQ(e_report::Init(r), nullptr);
    EXPECT_EQ(ui.alerts.size(), 2u) << "a warning that is not forced is silenced";
}

TEST_F(EReportTest, TheLimitCountsTheRowsThatWouldBeReported) {
    // The table holds exactly kRowLimit records. With one marked deleted, 63,999 count and the
    // report is allowed.
    tables::Table& t = numbers(kRowLimit);
    t.go(5);
    t.markDeleted();
    std::shared_ptr<e_report> report = e_report::Init(programmatic(&t));
    ASSERT_NE(report, nullptr) << "63,999 rows to report, one record deleted";
    EXPECT_TRUE(ui.alerts.empty());
    EXPECT_EQ(report->row_count, kRowLimit - 1);

    // Now 64,001 records exist and 64,000 of them count. That is already too many, so the number
    // of rows must stay below kRowLimit.
    t.append({{{"NUM", n(0)}}});
    report->switches.lERNoShowWarning = true;
    // The run counts again and does not rely on row_count from Init, as the table may have grown
    // in between.
    EXPECT_FALSE(report->make_report());
    EXPECT_EQ(ui.texts(), std::vector<std::string>{msg::kTooManyRows}) << "forced at the run";
    EXPECT_EQ(e_report::Init(programmatic(&t)), nullptr);
    EXPECT_EQ(ui.texts().back(), msg::kTooManyRows);
}

TEST_F(EReportTest, WithoutAnOfficeTheRunSaysSoEvenWhenWarningsAreSilenced) {
    tables::Table& t = numbers(2);
    ReportRequest r = programmatic(&t);
    // The missing office is told despite this switch, unlike the missing template at Init.
    r.switches.lERNoShowWarning = true;
    std::shared_ptr<e_report> report = e_report::Init(r);
    ASSERT_NE(report, nullptr);
    report->add_column({.name = "*num"});
    EXPECT_FALSE(report->make_report());
    EXPECT_EQ(ui.texts(), std::vector<std::string>{msg::kNoOffice});
    EXPECT_EQ(report->workbook(), nullptr);
    // The object stays usable: asked again, it says the same.
    EXPECT_FALSE(report->make_report());
    EXPECT_EQ(ui.alerts.size(), 2u);
}

TEST_F(EReportTest, TheQueryLeavesDeletedRecordsOutAndKeepsTheirNumbers) {
    tables::Table& t = cursor(
        session, "src", {{"NAME", FieldType::Character, 10}, {"SUMMA", FieldType::Numeric, 8, 2}},
        {{"a", n(1)}, {"b", n(2)}, {"c", n(3)}, {"d", n(4)}});
    t.go(2);
    t.markDeleted();
    // The expression column is evaluated in this scope, which is tied to the same table and so
    // sees the fields of the current record.
    TemplateScope scope(&t, expr::FunctionLibrary::builtins(), {});
    std::vector<ColumnDef> columns(3);
    columns[0] = {.name = "name", .source = ColumnSource::Field};
    columns[1] = {
        .name = "twice", .source = ColumnSource::Expression, .sourceExpression = "summa*2"};
    // A column with neither field nor expression still takes its place in each row and comes out
    // as the number 0.
    columns[2] = {.name = "blank"};
    QueryRows q = runQuery(t, columns, scope);
    // The numbers are those of the table, so the gap left by record 2 stays: the second row is
    // record 3.
    EXPECT_EQ(q.recnos, (std::vector<uint32_t>{1, 3, 4}));
    ASSERT_EQ(q.rows.size(), 3u);
    // Only the first letter is compared, since the ten-character field may bring trailing blanks.
    EXPECT_EQ(q.rows[1][0].text().substr(0, 1), "c");
    EXPECT_EQ(q.rows[2][1], n(8));
    EXPECT_EQ(q.rows[0][2], n(0));
    EXPECT_EQ(t.recno(), 1u) << "left on the first reported record";
    EXPECT_EQ(reportedRowCount(t), 3);

    // A field the table lacks stops the query with an error; it is not passed over like the blank
    // column.
    columns.push_back({.name = "nofield", .source = ColumnSource::Field});
    EXPECT_THROW(runQuery(t, columns, scope), TemplateError);
}

TEST_F(EReportTest, OptionCallsKeepWhatTheyAreGiven) {
    tables::Table& t = numbers(1);
    std::shared_ptr<e_report> report = e_report::Init(programmatic(&t));
    ASSERT_NE(report, nullptr);
    report->add_column({.name = "*num"});
    // A column without a name gets one from its position, so the second becomes _2_field and can
    // be found by it.
    report->add_column({.name = "", .formula = "=num*2"});
    EXPECT_EQ(report->nametocol(Value(std::string("_2_field"))), n(2));
    // A name that matches no column comes back unchanged, not as an error.
    EXPECT_EQ(report->nametocol(Value(std::string("nope"))), Value(std::string("nope")));
    // The column name turns into its letter, and the third argument goes before the row number.
    EXPECT_EQ(report->k(Value(std::string("num")), 10, "$"), "A$10");
    // One call names a column and the other does not; between them they set both flags checked
    // below.
    report->auto_fit(n(2));
    report->auto_fit({});
    report->sort("num");
    report->autofilter("num", "", n(1));
    const SheetOptions& o = report->definition().options;
    EXPECT_TRUE(o.autoFitRows && o.autoFitColumns);
    EXPECT_TRUE(o.sortDescending) << "order 2 when none is given";
    EXPECT_TRUE(o.autoFilter);
    EXPECT_EQ(o.filterFirst, "num");
    EXPECT_EQ(o.filterOffset, 1);
    // 702 = 26 + 26*26 is the last column that two letters can name.
    EXPECT_EQ(e_report::numtoexel(702), "ZZ");
    // These two lines depend on their order: the count set to 5 is kept, and the call without an
    // argument moves it on to 6.
    EXPECT_EQ(report->col_cnt({n(5)}), Value(std::string("5")));
    EXPECT_EQ(report->col_cnt({}), Value(std::string("6")));
    EXPECT_THROW(report->itog({Value(std::string("num"))}), TemplateError) << "only while filling";
}

TEST_F(EReportTest, ACrossTabTellsItsOwnWarningsWhateverTheEngineSilences) {
    tables::Table& t = cursor(
        session, "src", {{"NAME", FieldType::Character, 10}, {"MONTH", FieldType::Numeric, 2}},
        {{"a", n(1)}});
    ReportRequest r = programmatic(&t);
    // month is the last field of the source, so no field is left to fill the cells.
    r.cXColumnName = "month";
    r.switches.lERNoShowWarning = true;
    // Both switches are on, yet the warning and the status line appear, because the cross table
    // reports under its own title and does not heed them.
    r.switches.lERNoShowMessage = true;
    EXPECT_EQ(e_report::Init(r), nullptr) << "no data field follows the column field";
    ASSERT_EQ(ui.texts(), std::vector<std::string>{"Не обнаружено полей для данных x-таблицы"});
    EXPECT_EQ(ui.alerts[0].title, "Генератор перекрестных таблиц er_Xtab");
    ASSERT_FALSE(ui.statuses.empty());
    EXPECT_EQ(ui.statuses.front(), "Создание перекрестной таблицы ...");
}

}  // namespace
}  // namespace plat::reporting::workbook::testing
