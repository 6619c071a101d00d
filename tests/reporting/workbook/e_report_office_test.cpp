// The report object against the real office, headless: reports built from
// templates and column by column, saved and read back by an independent
// reader, and what goes wrong on the way (a damaged template, an office that
// dies, a report of the same name already shown).

#include <signal.h>

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "office_fixture.h"
#include "report_support.h"
#include "reporting/workbook/e_report.h"

namespace plat::reporting::workbook::testing {
namespace {

namespace t = sheets::testing_office;
using tables::dbf::FieldType;
using values::Decimal;
using values::Value;
using Row = std::vector<sheets::Cell>;
namespace msg = report_messages;

Value n(int v) {
    return Value(Decimal(v));
}
// The std::string is named because a Value also takes a bool, and a bare pointer converts to bool
// more readily than to a string.
Value text(const char* s) {
    return Value(std::string(s));
}

/// A template workbook written by the office from its rows.
std::string saveTemplate(const std::string& folder, const std::string& name,
                         const std::vector<Row>& rows) {
    // Without an office there is nothing to test against, so the helper throws with the office's
    // own reason and the calling test fails there instead of on a null pointer.
    sheets::Office* office = sheets::office();
    if (!office) throw std::runtime_error(sheets::lastProblem());
    auto book = office->create("");
    // The rows land from cell A1 of the first sheet and may differ in length. A string is stored
    // as text even when it looks like a formula.
    book->apply({sheets::op::SetValues{1, 1, 1, rows}});
    const std::string path = folder + "/" + name;
    book->saveAs(path, sheets::FileFormat::Xls);
    // The template must not stay open: several tests expect the office to hold no workbook at all
    // once a report is saved or has failed.
    book->close();
    return path;
}

// One sheet as the reader's JSON, an array of rows that are arrays of cell objects. Rows and
// columns count from 1, as in the office. The accessor has to fit the cell: textAt gives an empty
// string for a number, and number gives 0 for a text, so an expected 0 or "" proves little by
// itself.
struct Sheet {
    QJsonArray cells;
    QJsonObject at(int row, int column) const {
        return cells[row - 1].toArray()[column - 1].toObject();
    }
    std::string textAt(int row, int column) const {
        return at(row, column)["value"].toString().toStdString();
    }
    double number(int row, int column) const { return at(row, column)["value"].toDouble(); }
    int rows() const { return static_cast<int>(cells.size()); }
};

// Sheets count from 1 here too. The reader's output doubles as its error text, which is why it is
// printed when the status is not 0.
Sheet readBack(const std::string& path, int sheet = 1) {
    int status = 0;
    const std::string out = t::python(t::kXlsReader, "'" + path + "'", &status);
    EXPECT_EQ(status, 0) << out;
    QJsonObject book = QJsonDocument::fromJson(QByteArray::fromStdString(out)).object();
    return {book["sheets"].toArray()[sheet - 1].toObject()["cells"].toArray()};
}

/// With PLAT_SHOTS set, a copy of a finished workbook to look at.
void keep(const std::string& path, const std::string& name) {
    if (const char* shots = std::getenv("PLAT_SHOTS"))
        std::filesystem::copy_file(path, std::string(shots) + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
}

// Each test works in a scratch folder named after itself, which is also the session's default
// folder, so files can be given by bare name. The office is shared by the tests, while the session
// and the recorder of alerts are new for each one.
class EReportOffice : public ::testing::Test {
protected:
    void SetUp() override {
        folder = t::scratch(::testing::UnitTest::GetInstance()->current_test_info()->name());
        session.setDefaultFolder(folder);
    }
    void TearDown() override {
        // Some tests end with workbooks still open, shown ones among them. Left in the shared
        // office, they would break the next test that expects it to be empty.
        if (sheets::Office* o = sheets::office())
            for (auto& book : o->workbooks()) book->close();
    }

    /// Sales by group: grp, name, summa, qty.
    tables::Table& sales(const std::vector<std::vector<Value>>& rows) {
        return cursor(session, "sales",
                      {{"GRP", FieldType::Character, 10},
                       {"NAME", FieldType::Character, 20},
                       {"SUMMA", FieldType::Numeric, 10, 2},
                       {"QTY", FieldType::Numeric, 5}},
                      rows);
    }
    ReportRequest request(tables::Table& source, const std::string& templateFile) {
        ReportRequest r;
        r.cfile = folder + "/report.xls";
        r.templateFile = templateFile;
        // A logical true in place of an orientation makes Init read the template and stop there,
        // so a test can still change the object before it calls make_report. The column-by-column
        // test passes the number 1 here instead.
        r.nOrient = Value(true);  // parse only
        r.source = &source;
        // A published value can be used by name in template expressions; the title of the grouped
        // template reads cinfo this way.
        r.published = {{"cinfo", text("за январь")}};
        return r;
    }
    std::string groupedTemplate() {
        // The first column only marks the kind of row and does not reach the report, so template
        // column 2 becomes sheet column 1. The row under DETAIL marks with + the columns to be
        // summed, and the row below that gives the formula for the column called total. A leading
        // * takes a field, a leading $ an expression.
        return saveTemplate(folder, "grouped.xls",
                            {{"", "$'Продажи '+cinfo"},
                             {"PGHEAD", "Группа", "Наименование", "Сумма", "Кол", "Итого"},
                             {"GROUP", "'Группа '+alltrim(grp)", "grp"},
                             {"DETAIL", "*grp", "*name", "*summa", "*qty", "total"},
                             {"", "", "", "+", "", "+"},
                             {"", "", "", "", "", "summa*qty"},
                             {"", "$'Всего '+str(itog('summa',.T.),10,2)"},
                             {"END"}});
    }

    std::string folder;
    tables::DataSession session;
    Recorded ui;
};

// The records are already in group order, so the report's groups come in the same order as the
// keys of the std::map they are checked against. Sums of summa are 30, 5 and 7, together 42; sums
// of summa*qty are 80, 35 and 25, together 140.
const std::vector<std::vector<Value>> kSales = {
    {text("A"), text("гвозди"), n(10), n(2)}, {text("A"), text("шурупы"), n(20), n(3)},
    {text("B"), text("доски"), n(5), n(7)},   {text("C"), text("клей"), n(1), n(1)},
    {text("C"), text("краска"), n(4), n(5)},  {text("C"), text("кисти"), n(2), n(2)}};

TEST_F(EReportOffice, AGroupedTemplateReportIsSavedWithTotalsThatAddUp) {
    tables::Table& source = sales(kSales);
    auto report = e_report::Init(request(source, groupedTemplate()));
    ASSERT_NE(report, nullptr) << ::testing::PrintToString(ui.texts());
    // With this set the finished workbook is saved and closed. Left alone, make_report leaves it
    // open and shown.
    report->noshowreport = true;
    ASSERT_TRUE(report->make_report()) << ::testing::PrintToString(ui.texts());
    EXPECT_TRUE(ui.alerts.empty()) << ::testing::PrintToString(ui.texts());
    EXPECT_EQ(report->fullname, folder + "/report.xls");
    EXPECT_TRUE(sheets::office()->workbooks().empty()) << "saved and closed";

    keep(folder + "/report.xls", "grouped.xls");
    Sheet s = readBack(folder + "/report.xls");
    EXPECT_EQ(s.textAt(1, 1), "Продажи за январь");
    EXPECT_EQ(s.textAt(2, 3), "Сумма");
    // Computed apart: per group sums of summa and of summa*qty.
    std::map<std::string, std::pair<double, double>> groups;
    double all = 0, allTotal = 0;
    for (const auto& r : kSales) {
        const double summa = r[2].number().toDouble(), qty = r[3].number().toDouble();
        groups[r[0].text()].first += summa;
        groups[r[0].text()].second += summa * qty;
        all += summa;
        allTotal += summa * qty;
    }
    // Row 1 is the title and row 2 the page heading, so the first group starts at row 3.
    int row = 3;
    for (const auto& [grp, sums] : groups) {
        EXPECT_EQ(s.textAt(row, 1), "Группа " + grp) << row;
        EXPECT_DOUBLE_EQ(s.number(row, 3), sums.first) << "subtotal of " << grp;
        // The subtotal has to add the products of the rows, not multiply the subtotals: group A
        // gives 10*2 + 20*3 = 80, where 30*5 would give 150.
        EXPECT_DOUBLE_EQ(s.number(row, 5), sums.second)
            << "subtotal of the formula column, " << grp;
        ++row;
        // A group row reads "Группа A" but its details read just "A", so the loop stops at the
        // next group or at the total. The row bound comes first so that no row past the end is
        // looked up.
        while (row <= s.rows() && s.textAt(row, 1) == grp) {
            EXPECT_DOUBLE_EQ(s.number(row, 5), s.number(row, 3) * s.number(row, 4)) << row;
            ++row;
        }
    }
    EXPECT_DOUBLE_EQ(s.number(row, 3), all) << "grand total";
    EXPECT_DOUBLE_EQ(s.number(row, 5), allTotal);
    // str pads 42.00 to ten characters, which adds five spaces to the one after the word.
    EXPECT_EQ(s.textAt(row + 1, 1), "Всего      42.00") << "itog with its value in the footer";
    // The rows map back to the records.
    EXPECT_EQ(report->rowtorecord(3), -1);
    // Row 3 is the heading of group A and has no record, hence -1; rows 4 and 5 are records 1 and
    // 2. Row 6 is the heading of group B, so record 3 stands in row 7. The page heading in row 2
    // gives 0.
    EXPECT_EQ(report->rowtorecord(4), 1);
    EXPECT_EQ(report->rowtorecord(7), 3);
    EXPECT_EQ(report->rowtorecord(2), 0);
}

TEST_F(EReportOffice, ACrossTabReportTurnsMonthsIntoColumns) {
    // Month 3 comes first in the data and again in a later record of the same name. The test can
    // thus tell columns ordered by value from columns in order of appearance, and summed cells
    // from overwritten ones.
    tables::Table& source = cursor(session, "src",
                                   {{"NAME", FieldType::Character, 10},
                                    {"MONTH", FieldType::Numeric, 2},
                                    {"SUMMA", FieldType::Numeric, 10, 2}},
                                   {{text("Иванов"), n(3), n(10)},
                                    {text("Петров"), n(1), n(4)},
                                    {text("Иванов"), n(1), n(2)},
                                    {text("Иванов"), n(3), n(1)},
                                    {text("Петров"), n(2), n(7)}});
    // The single # column is repeated for each month found, and getxfield supplies its heading.
    // With three months, "Всего" moves from sheet column 3 to column 5.
    const std::string tpl = saveTemplate(folder, "cross.xls",
                                         {{"PGHEAD", "Имя", "$getxfield('#')", "Всего"},
                                          {"DETAIL", "*name", "# L:1 R:0", "total"},
                                          {"", "", "+", "+"},
                                          {"", "", "", "XSUM(1)"},
                                          {"END"}});
    ReportRequest r = request(source, tpl);
    // The values of month become columns and each name becomes one row, so five source records
    // shrink to two report rows.
    r.cXColumnName = "month";
    r.cKeyField = "name";
    r.nXColumnSort = n(2);
    auto report = e_report::Init(r);
    ASSERT_NE(report, nullptr) << ::testing::PrintToString(ui.texts());
    // The report now runs over the generated cross table and no longer over src; x_count is the
    // number of different months.
    EXPECT_EQ(report->dbf_name, "er_xtab");
    EXPECT_EQ(report->x_count, 3);
    report->noshowreport = true;
    ASSERT_TRUE(report->make_report()) << ::testing::PrintToString(ui.texts());

    keep(folder + "/report.xls", "cross.xls");
    Sheet s = readBack(folder + "/report.xls");
    EXPECT_EQ(s.textAt(1, 2), "1");
    EXPECT_EQ(s.textAt(1, 3), "2");
    EXPECT_EQ(s.textAt(1, 4), "3");
    EXPECT_EQ(s.textAt(1, 5), "Всего");
    EXPECT_EQ(s.textAt(2, 1), "Иванов");
    EXPECT_DOUBLE_EQ(s.number(2, 2), 2);
    // Both records of Иванов for month 3 meet in one cell: 10 + 1 = 11. With the 2 of month 1 his
    // row total is 13; Петров has 4 + 7 = 11, and the two make 24.
    EXPECT_DOUBLE_EQ(s.number(2, 4), 11);
    EXPECT_DOUBLE_EQ(s.number(2, 5), 13);
    EXPECT_DOUBLE_EQ(s.number(3, 5), 11);
    EXPECT_DOUBLE_EQ(s.number(4, 5), 24) << "grand total";
}

TEST_F(EReportOffice, AProgrammaticReportNumbersItsRowsUnderItsTitle) {
    tables::Table& source = sales(kSales);
    ReportRequest r;
    r.cfile = folder + "/list.xls";
    r.source = &source;
    // One title row puts the column headings in row 2, the six records in rows 3 to 8 and the
    // grand total in row 9.
    r.nTHeight = n(1);
    r.cSheetName = text("Список");
    r.nOrient = n(1);
    auto report = e_report::Init(r);
    ASSERT_NE(report, nullptr);
    // The name has no * because npp is no field of the source. The formula numbers the records
    // from 1 whatever sheet row they stand in: row 3 shows 1 and row 8 shows 6.
    report->add_column({.name = "npp", .caption = "№", .width = 5, .formula = "=~1"});
    report->add_column({.name = "*name", .caption = "Наименование", .width = 30});
    report->add_column({.name = "*summa",
                        .caption = "Сумма",
                        .width = 12,
                        .summed = true,
                        .numberFormat = "0.00"});
    // A cell is placed by number or by mark: "$" is the first row below the finished report, here
    // 10, and "#" its last column, here 3. The marks suit a report whose length is not known
    // beforehand. As in a template, a leading $ in the value has it evaluated, so the quotes do
    // not reach the sheet.
    report->add_value({.row = n(1), .column = n(1), .value = "Список товаров", .bold = true});
    report->add_value({.row = text("$"), .column = text("#"), .value = "$'Конец'"});
    report->autofilter();
    report->noshowreport = true;
    ASSERT_TRUE(report->make_report()) << ::testing::PrintToString(ui.texts());

    Sheet s = readBack(folder + "/list.xls");
    EXPECT_EQ(s.textAt(1, 1), "Список товаров");
    EXPECT_EQ(s.textAt(2, 2), "Наименование");
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(s.number(3 + i, 1), i + 1);
        EXPECT_EQ(s.textAt(3 + i, 2), kSales[static_cast<size_t>(i)][1].text());
    }
    EXPECT_DOUBLE_EQ(s.number(9, 3), 42) << "the grand total";
    EXPECT_EQ(s.textAt(10, 3), "Конец") << "below the report, in the last column";
}

TEST_F(EReportOffice, ADateTimeIsADateWithItsTimeAndTheWorkbookTakesTheReportsTitle) {
    const auto when = values::DateTime::fromParts(2026, 2, 1, 13, 45, 30).value();
    tables::Table& source = cursor(session, "stamps", {{"NUM", FieldType::Numeric, 3}}, {{n(1)}});
    ReportRequest r;
    r.cfile = folder + "/Платежное поручение.xls";
    r.source = &source;
    r.published = {{"when", Value(when)}};
    auto report = e_report::Init(r);
    ASSERT_NE(report, nullptr);
    // The table has only NUM, so the moment can come only from the published value, which the
    // formula names with &.
    report->add_column({.name = "stamp", .caption = "Когда", .width = 20, .formula = "&when"});
    // The argument true builds the report and leaves its workbook open but hidden, so the test can
    // ask for its name and save it elsewhere.
    ASSERT_TRUE(report->make_report(true)) << ::testing::PrintToString(ui.texts());
    // The name is taken from cfile without folder and extension, though nothing has been saved
    // under that name.
    EXPECT_EQ(report->workbook()->name(), "Платежное поручение");
    const std::string saved = folder + "/stamps.xls";
    report->workbook()->saveAs(saved, sheets::FileFormat::Xls);
    Sheet s = readBack(saved);
    EXPECT_EQ(s.at(3, 1)["type"].toString().toStdString(), "date");
    // 01.02.2026 is day 46054 of the sheet; 13:45:30 is its fraction.
    EXPECT_NEAR(s.number(3, 1), 46054 + (13 * 3600 + 45 * 60 + 30) / 86400.0, 1e-6);
    // The value alone is not enough: with a plain date format the cell would hold the time but not
    // show it.
    EXPECT_TRUE(s.at(3, 1)["format"].toString().contains("hh:mm:ss"))
        << s.at(3, 1)["format"].toString().toStdString();
}

TEST_F(EReportOffice, AChartSheetShowsTheReportsColumns) {
    tables::Table& source = sales(kSales);
    ReportRequest r;
    r.cfile = folder + "/chart.xls";
    r.source = &source;
    auto report = e_report::Init(r);
    ASSERT_NE(report, nullptr);
    report->add_column({.name = "*name", .caption = "Наименование", .width = 20});
    report->add_column({.name = "*summa", .caption = "Сумма", .width = 12});
    report->add_column({.name = "*qty", .caption = "Кол", .width = 8});
    // The category column is given by its field name without the *, the value columns by a number
    // and a count. The test proves that the chart sheet exists under its name; how the chart looks
    // can be seen only in the PDF written when PLAT_SHOTS is set.
    report->add_chart({.type = 51,
                       .sheetName = "Диаграмма",
                       .title = "Продажи",
                       .categoryColumn = text("name"),
                       .firstValueColumn = n(-2),
                       .valueColumns = 2});
    ASSERT_TRUE(report->make_report(true)) << ::testing::PrintToString(ui.texts());
    sheets::Workbook* book = report->workbook();
    ASSERT_NE(book, nullptr) << "built and kept hidden";
    EXPECT_FALSE(book->isShown());
    const std::vector<std::string> names = book->sheetNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "Диаграмма"), names.end())
        << ::testing::PrintToString(names);
    if (const char* shots = std::getenv("PLAT_SHOTS"))
        book->saveAs(std::string(shots) + "/chart.pdf", sheets::FileFormat::Pdf);
    // A hidden workbook belongs to its report object and is closed with it. The pointer taken
    // above must not be used after this line.
    report.reset();
    EXPECT_TRUE(sheets::office()->workbooks().empty()) << "a hidden report goes with its object";
}

TEST_F(EReportOffice, ParsedFirstThenSortedTheRowsStillTellTheirRecords) {
    tables::Table& source = sales(kSales);
    // The mark goes on the current record, so the move to record 2 has to come first.
    source.go(2);
    source.markDeleted();
    // This template has no title row, so the heading is row 1 and the records start in row 2.
    const std::string tpl = saveTemplate(folder, "plain.xls",
                                         {{"PGHEAD", "Наименование", "Сумма"},
                                          {"DETAIL", "*name", "*summa"},
                                          {"", "", "+"},
                                          {"", "", ""},
                                          {"END"}});
    auto report = e_report::Init(request(source, tpl));
    ASSERT_NE(report, nullptr);
    // Init has opened the template and keeps that workbook for the coming run, but it writes no
    // report file yet.
    ASSERT_NE(report->workbook(), nullptr) << "parsed, kept hidden for the run";
    EXPECT_FALSE(std::filesystem::exists(folder + "/report.xls"));
    // A sort asked for after the template was read still takes effect. The sums then run 10, 5, 4,
    // 2, 1, and each row must keep the number of its own record, which differs from its place from
    // the second row on.
    report->sort("summa", n(2));
    report->noshowreport = true;
    ASSERT_TRUE(report->make_report());

    Sheet s = readBack(folder + "/report.xls");
    // Descending by summa, without the deleted record (шурупы, 20).
    const std::vector<std::pair<std::string, int>> expected = {
        {"гвозди", 1}, {"доски", 3}, {"краска", 5}, {"кисти", 6}, {"клей", 4}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const int row = 2 + static_cast<int>(i);
        EXPECT_EQ(s.textAt(row, 1), expected[i].first) << row;
        EXPECT_EQ(report->rowtorecord(row), expected[i].second) << row;
    }
    // The total stays below the sorted rows and leaves out the deleted 20: 42 - 20 = 22.
    EXPECT_DOUBLE_EQ(s.number(7, 2), 22);
    // A row below the total gives a number past the last record, so it can be told from a heading,
    // which gives 0 or -1.
    EXPECT_GT(report->rowtorecord(8), static_cast<int>(source.recordCount()));

    // Run again, the object builds the report from its template once more.
    std::filesystem::remove(folder + "/report.xls");
    ASSERT_TRUE(report->make_report());
    Sheet again = readBack(folder + "/report.xls");
    EXPECT_EQ(again.rows(), s.rows());
    EXPECT_EQ(again.textAt(2, 1), "гвозди");
    EXPECT_DOUBLE_EQ(again.number(7, 2), 22);
}

TEST_F(EReportOffice, ACopyGoesBehindTheSheetsOfItsDestination) {
    tables::Table& source = sales(kSales);
    const std::string target = saveTemplate(folder, "target.xls", {{"своё"}});
    auto report = e_report::Init(request(source, groupedTemplate()));
    ASSERT_NE(report, nullptr);
    // With a destination the report becomes a further sheet of that workbook. The file named in
    // cfile is not written, and neither workbook stays open.
    report->destination = target;
    ASSERT_TRUE(report->make_report()) << ::testing::PrintToString(ui.texts());
    EXPECT_TRUE(sheets::office()->workbooks().empty()) << "copied, then closed";
    EXPECT_FALSE(std::filesystem::exists(folder + "/report.xls"));
    // The sheet that was there keeps its place and content; the copy is sheet 2.
    EXPECT_EQ(readBack(target, 1).textAt(1, 1), "своё");
    Sheet copy = readBack(target, 2);
    EXPECT_EQ(copy.textAt(1, 1), "Продажи за январь");
    EXPECT_EQ(copy.textAt(3, 1), "Группа A");
}

TEST_F(EReportOffice, DataOfAWorkbookFileGoIntoANewWorkbookFromItsBase) {
    tables::Table& source = sales(kSales);
    auto report = e_report::Init(request(source, groupedTemplate()));
    ASSERT_NE(report, nullptr);
    const std::string base = saveTemplate(folder, "base.xls", {{"основа", "заголовок"}});
    const std::string data =
        saveTemplate(folder, "data.xls", {{"Код", "Сумма"}, {"=не формула", 12.5}});
    // The base is found by its bare name in the session's default folder. Its content goes into a
    // new workbook, over which the data are laid, so "Код" replaces "основа" in the first cell.
    ASSERT_TRUE(report->open_data("base.xls", data));
    EXPECT_FALSE(std::filesystem::exists(data)) << "the data file is erased";
    EXPECT_TRUE(std::filesystem::exists(base)) << "the base is left as it was";
    // The sheet number counts from 1, but the snapshot's rows and columns count from 0.
    const sheets::SheetSnapshot snap = report->workbook()->snapshot(1);
    EXPECT_EQ(snap.values[0][0], sheets::Cell(std::string("Код")));
    EXPECT_EQ(snap.values[1][0], sheets::Cell(std::string("=не формула"))) << "a text stays a text";
    EXPECT_EQ(snap.values[1][1], sheets::Cell(12.5));
    // The column may be given by letter or by number.
    EXPECT_EQ(report->select_row(2, text("B")), "");
    EXPECT_NO_THROW(report->select_row(3, n(0))) << "column 0 is empty: column A";
}

TEST_F(EReportOffice, ADamagedTemplateIsToldAndLeavesNoWorkbook) {
    tables::Table& source = sales(kSales);
    {
        // The inner block closes the stream, so the bytes are on disk before Init reads the file.
        std::ofstream garbage(folder + "/broken.xls", std::ios::binary);
        garbage << "\xD0\xCF\x11\xE0 this is no workbook at all";
    }
    EXPECT_EQ(e_report::Init(request(source, folder + "/broken.xls")), nullptr);
    // One failure must give one alert, and it has to name the file.
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_NE(ui.alerts[0].text.find("broken.xls"), std::string::npos) << ui.alerts[0].text;
    EXPECT_TRUE(sheets::office()->workbooks().empty());

    // This workbook opens without trouble and fails only when its rows are read, for it has no
    // PGHEAD. By then it is open in the office, so this way out has to close it too.
    const std::string noHeader =
        saveTemplate(folder, "noheader.xls", {{"", "x"}, {"DETAIL", "*name"}, {"END"}});
    EXPECT_EQ(e_report::Init(request(source, noHeader)), nullptr);
    EXPECT_EQ(ui.texts().back(), "Не найден заголовок страницы");
    EXPECT_TRUE(sheets::office()->workbooks().empty());
}

TEST_F(EReportOffice, ARunClosesOnlyTheEarlierWorkbookOfItsOwnName) {
    tables::Table& source = sales(kSales);
    const std::string tpl = groupedTemplate();
    auto first = e_report::Init(request(source, tpl));
    ASSERT_NE(first, nullptr);
    // Nothing sets noshowreport here, so the workbook stays open and shown after the run.
    ASSERT_TRUE(first->make_report());
    sheets::Workbook* shown = first->workbook();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isShown());
    auto other = sheets::office()->create("");  // another document of the program
    ReportRequest again = request(source, tpl);
    again.cfile = "другой.xls";
    auto unrelated = e_report::Init(again);
    ASSERT_NE(unrelated, nullptr);
    EXPECT_TRUE(first->workbook()) << "another name closes nothing";

    // The name matches without its folder and without regard to case. The call does more than ask:
    // it closes the workbook found and then answers false, as the name is free again.
    EXPECT_FALSE(e_report::is_open("REPORT.XLS"));
    // The report object notices that its workbook is gone and returns null, so the pointer in
    // shown is no longer valid.
    EXPECT_EQ(first->workbook(), nullptr) << "the shown report of that name is closed";
    EXPECT_TRUE(other->isOpen());
    EXPECT_NE(unrelated->workbook(), nullptr);
}

TEST_F(EReportOffice, AnOfficeThatDiesIsToldAndTheNextReportWorks) {
    tables::Table& source = sales(kSales);
    const std::string tpl = groupedTemplate();
    auto report = e_report::Init(request(source, tpl));
    ASSERT_NE(report, nullptr);
    // The check must stop the test: kill with pid 0 would signal the whole process group, the test
    // itself included.
    ASSERT_GT(t::officePid(), 0);
    ::kill(t::officePid(), SIGKILL);
    // The signal returns before the process is gone, so the run must wait until the loss has been
    // noticed.
    t::pumpUntil(10000, [] { return t::officePid() == 0; });
    report->noshowreport = true;
    // The workbook kept from Init died with the office, so it cannot be used for this run.
    EXPECT_TRUE(report->make_report()) << "the template is read again in a new office";
    EXPECT_TRUE(ui.alerts.empty()) << ::testing::PrintToString(ui.texts());

    // One that stops answering while it builds is ended, and the run says so.
    std::vector<std::vector<Value>> many;
    // The six sales are repeated 500 times.
    for (int i = 0; i < 3000; ++i) many.push_back(kSales[static_cast<size_t>(i % 6)]);
    tables::Table& longer = cursor(session, "longer",
                                   {{"GRP", FieldType::Character, 10},
                                    {"NAME", FieldType::Character, 20},
                                    {"SUMMA", FieldType::Numeric, 10, 2},
                                    {"QTY", FieldType::Numeric, 5}},
                                   many);
    auto stuck = e_report::Init(request(longer, tpl));
    ASSERT_NE(stuck, nullptr);
    // This is the office started after the first one was killed. The pid is copied into the
    // callback, so the signal goes to this process whatever happens later.
    const pid_t pid = t::officePid();
    // The limit is shared by the whole program. It is lowered to keep the wait short and must be
    // put back to 60 below, or later tests would run with 3.
    sheets::setAnswerTimeout(3);
    // SIGSTOP freezes the process without ending it, so no exit is there to be noticed and only
    // the answer limit can end the wait. A repeated signal does nothing more.
    ui.onProgress = [pid](const std::string&) { ::kill(pid, SIGSTOP); };
    stuck->noshowreport = true;
    EXPECT_FALSE(stuck->make_report());
    // The callback must go before the next report, whose progress would otherwise signal the old
    // pid.
    ui.onProgress = {};
    ::kill(pid, SIGKILL);
    sheets::setAnswerTimeout(60);
    // The first half of the test left no alert, so this one belongs to the frozen run.
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].title, msg::kWarningTitle);
    EXPECT_EQ(stuck->workbook(), nullptr);

    // The first run left a file of this name; without removing it the last check would pass even
    // if nothing were written.
    std::filesystem::remove(folder + "/report.xls");
    auto next = e_report::Init(request(source, tpl));
    ASSERT_NE(next, nullptr) << ::testing::PrintToString(ui.texts());
    next->noshowreport = true;
    EXPECT_TRUE(next->make_report()) << ::testing::PrintToString(ui.texts());
    EXPECT_TRUE(std::filesystem::exists(folder + "/report.xls"));
}

}  // namespace
}  // namespace plat::reporting::workbook::testing
