// The bridge against the real office, headless: scripts written and read
// back, files saved and read by an independent reader, workbooks kept apart,
// and an office that dies or hangs.

#include <signal.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "office_fixture.h"
#include "platform/sheets/sheets.h"

namespace plat::sheets {
namespace {

namespace t = testing_office;
using ::testing::HasSubstr;

// Read in binary so that two files compare byte for byte. A file that cannot be opened gives an
// empty string and no error.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream b;
    b << in.rdbuf();
    return b.str();
}

// The path goes between single quotes, so it must hold none itself. A reader that fails is
// recorded with its output as the message, and the test goes on: output that is no JSON object
// gives an empty object here.
QJsonObject readXls(const std::string& path) {
    int status = 0;
    std::string out = t::python(t::kXlsReader, "'" + path + "'", &status);
    EXPECT_EQ(status, 0) << out;
    return QJsonDocument::fromJson(QByteArray::fromStdString(out)).object();
}

// Sheet, row and column count from 1 as in the script operations, while the JSON arrays count from
// 0. The cell must lie within what the reader listed, because operator[] on a non-const QJsonArray
// needs a valid index. A key the cell lacks reads as 0, false or an empty string, so an
// expectation of such a value does not prove that the key is there.
QJsonObject xlsCell(const QJsonObject& book, int sheet, int row, int column) {
    return book["sheets"]
        .toArray()[sheet - 1]
        .toObject()["cells"]
        .toArray()[row - 1]
        .toArray()[column - 1]
        .toObject();
}

// Asks office() on each call and keeps nothing, so a test that follows a killed or ended office
// gets the current one. The throw fails the test with the bridge's own reason before a null
// pointer is used.
Office& theOffice() {
    Office* o = office();
    if (!o) throw std::runtime_error("no office: " + lastProblem());
    return *o;
}

// A sheet as a report leaves it: a caption row, a band row whose formats go
// onto 1,000 data rows, texts that must stay texts, formulas written as for
// Excel, a merged total row.
constexpr int kDataRows = 1000;
// Rows count from 1: captions in 1, the band row in 2, data in 3 to 1002, the total in 1003. Some
// expectations below spell these numbers out, such as B3:B1002, and have to change with kDataRows.
constexpr int kFirst = 3, kLast = kFirst + kDataRows - 1, kTotal = kLast + 1;

// Only builds the script; the caller applies it. `sum` is set to 0 and then gathers the amounts as
// they are generated, which gives the checks a total that never went through the office.
Script reportScript(double& sum) {
    Script s;
    s.push_back(op::SetValues{1,
                              1,
                              1,
                              {{std::string("Счет"), std::string("Сумма"), std::string("Текст")},
                               {std::string("шаблон"), 0.0, {}}}});
    std::vector<std::vector<Cell>> data;
    sum = 0;
    for (int i = 0; i < kDataRows; ++i) {
        // 37 and 1000 share no factor, so the 1,000 rows get 1,000 different amounts and a shifted
        // or repeated row would show. For example, i = 1 gives 37 * 1.25 + 0.01 = 46.26, and i = 0
        // gives 0.
        double amount = (i * 37 % 1000) * 1.25 + 0.01 * (i % 7);
        sum += amount;
        // Twenty digits with leading zeros: taken for a number, the account would lose the zeros
        // and, as a double, its last digits too. The third column begins with "=" so that a write
        // that parses its input would show.
        data.push_back({std::string("0001234567890123456") + std::to_string(i % 10), amount,
                        std::string("=не формула")});
    }
    s.push_back(op::SetValues{1, kFirst, 1, data});
    std::vector<std::string> doubled;
    // Column D holds "=B3*2" to "=B1002*2". The entry added after the loop lands in D1003 and sums
    // column B, not D, so it must equal `sum` and not twice that.
    for (int r = kFirst; r <= kLast; ++r) doubled.push_back("=B" + std::to_string(r) + "*2");
    doubled.push_back("=SUBTOTAL(9,B" + std::to_string(kFirst) + ":B" + std::to_string(kLast) +
                      ")");
    s.push_back(op::SetFormulas{1, kFirst, 4, doubled});
    // Column E from row 3 down. The comma inside "a,b" belongs to a text and must not be taken for
    // an argument separator, and the empty entry stands for row 6, between two formulas.
    s.push_back(op::SetFormulas{1,
                                kFirst,
                                5,
                                {"=IF(B4>0,1,2)", "=IF(B4<0,1,2)", "=CONCATENATE(\"a,b\",A3)", "",
                                 "=SUM(B3:B5)", "=ROUND(B4,0)"}});
    // The band row's formats, then onto every data row.
    s.push_back(op::SetFont{1, {{2, 1, 2, 6}}, true, 11.0, std::nullopt});
    // Areas are given as top, left, bottom, right, so this is row 2, columns 1 to 6. Column 6 is
    // formatted here although its formulas are written only later.
    s.push_back(op::SetFill{1, {{2, 1, 2, 6}}, 15});
    s.push_back(op::SetBorders{1, {{2, 1, 2, 6}}, {3, 4}, 1, 2});
    s.push_back(op::SetNumberFormat{1, {{2, 2, 2, 2}}, "#,##0.00"});
    std::vector<int> rows;
    for (int r = kFirst; r <= kLast; ++r) rows.push_back(r);
    // Has to follow the font, fill, borders and number format of row 2: the rows receive what the
    // band row has at this moment.
    s.push_back(op::CopyRowFormats{1, {2, 1, 2, 6}, 1, rows});
    // A formula column written over formatted rows keeps their formats.
    s.push_back(op::SetFill{1, {{kFirst + 1, 6, kFirst + 1, 6}}, 6});
    // F3 is "=D3-B3". As D is twice B, each difference equals the amount in B, which the reader's
    // check relies on.
    std::vector<std::string> differences;
    for (int r = kFirst; r <= kLast; ++r)
        differences.push_back("=D" + std::to_string(r) + "-B" + std::to_string(r));
    // Comes after the copied formats and after the separate fill of F4, so a write that reset
    // formats would lose both.
    s.push_back(op::SetFormulas{1, kFirst, 6, differences});
    s.push_back(op::SetValues{1, kTotal, 1, {{std::string("Итого")}}});
    // Joins A1003 to C1003 only; the subtotal in D1003 stays a cell of its own.
    s.push_back(op::Merge{1, {{kTotal, 1, kTotal, 3}}});
    s.push_back(op::SetBorders{1, {{1, 1, 1, 5}}, {4}, 1, -4138});
    s.push_back(op::SetRowHeights{1, {1}, 30.0});
    s.push_back(op::SetColumnWidth{1, 1, 25.0});
    return s;
}

// The result is read twice: through the bridge's snapshot, and from the saved file by a reader
// that does not use the bridge. A mistake that writing and reading in the bridge share would
// cancel out in the first and show in the second.
TEST(Office, AScriptIsReadBackBySnapshotAndByAnIndependentReader) {
    auto wb = theOffice().create("");
    double sum = 0;
    auto script = reportScript(sum);
    // Start at -1, which no script size equals, so a hook that is never called fails the check on
    // lastTotal.
    int lastDone = -1, lastTotal = -1;
    setProgressHook([&](int done, int total) { lastDone = done, lastTotal = total; });
    wb->apply(script);
    // The hook holds references to locals of this test, so it is taken off before they go out of
    // scope.
    setProgressHook({});

    auto snap = wb->snapshot(1);
    // The total row is the last one used, and the differences in column F make six columns. In the
    // snapshot's vectors row r is at index r - 1, so kFirst - 1 is the first data row.
    EXPECT_EQ(snap.usedRows, kTotal);
    EXPECT_EQ(snap.usedColumns, 6);
    EXPECT_EQ(snap.values[0][0], Cell(std::string("Счет")));
    // Texts stay texts: an account number keeps its zeros, "=" makes no formula.
    EXPECT_EQ(snap.values[kFirst - 1][0], Cell(std::string("00012345678901234560")));
    EXPECT_EQ(snap.values[kFirst - 1][2], Cell(std::string("=не формула")));
    EXPECT_EQ(snap.formulas[kFirst - 1][2], "");
    // Formulas come back as they were written, in Excel's notation.
    EXPECT_EQ(snap.formulas[kFirst - 1][3], "=B3*2");
    EXPECT_EQ(snap.formulas[kFirst - 1][4], "=IF(B4>0,1,2)");
    // Index kFirst + 1 is row 5, the third formula of column E.
    EXPECT_EQ(snap.formulas[kFirst + 1][4], "=CONCATENATE(\"a,b\",A3)");
    EXPECT_EQ(snap.formulas[kTotal - 1][3], "=SUBTOTAL(9,B3:B1002)");
    // B4 is 46.26, so "B4>0" takes the first branch and gives 1, and "B4<0" in the next row takes
    // the second and gives 2.
    EXPECT_EQ(snap.values[kFirst - 1][4], Cell(1.0));
    EXPECT_EQ(snap.values[kFirst][4], Cell(2.0));
    EXPECT_EQ(snap.values[kFirst + 1][4], Cell(std::string("a,b00012345678901234560")));
    // Stops the test here if the cell holds no number, because std::get on another alternative
    // would throw.
    ASSERT_TRUE(std::holds_alternative<double>(snap.values[kTotal - 1][3]));
    EXPECT_NEAR(std::get<double>(snap.values[kTotal - 1][3]), sum, 1e-6);
    EXPECT_EQ(snap.numberFormats[1][1], "#,##0.00");
    EXPECT_EQ(snap.numberFormats[kLast - 1][1], "#,##0.00") << "copied with the band's formats";
    EXPECT_EQ(snap.numberFormats[0][0], "General");
    EXPECT_NEAR(snap.rowHeights[0], 30.0, 0.5);
    EXPECT_NEAR(snap.columnWidths[0], 25.0, 0.5);
    // The total handed to the progress hook is the number of operations, not of cells or rows.
    EXPECT_EQ(lastTotal, static_cast<int>(script.size()));

    std::string file = t::scratch("roundtrip") + "/Отчет.xls";
    wb->saveAs(file, FileFormat::Xls);
    EXPECT_EQ(wb->fileName(), file);
    // With PLAT_SHOTS set to an existing folder, a copy of the file is kept there to be looked at;
    // unset, nothing is copied.
    if (const char* shots = std::getenv("PLAT_SHOTS"))
        std::filesystem::copy_file(file, std::string(shots) + "/roundtrip.xls",
                                   std::filesystem::copy_options::overwrite_existing);
    auto xls = readXls(file);
    auto account = xlsCell(xls, 1, kFirst, 1);
    EXPECT_EQ(account["type"].toString(), "text");
    EXPECT_EQ(account["value"].toString().toStdString(), "00012345678901234560");
    EXPECT_EQ(xlsCell(xls, 1, kFirst, 3)["value"].toString().toStdString(), "=не формула");
    // The total is the sum of the amounts, computed apart.
    EXPECT_NEAR(xlsCell(xls, 1, kTotal, 4)["value"].toDouble(), sum, 1e-6);
    // A row from the middle: row 500 is i = 497, whose amount is 389 * 1.25 = 486.25, so D500
    // should be 972.5.
    EXPECT_NEAR(xlsCell(xls, 1, 500, 4)["value"].toDouble(),
                2 * xlsCell(xls, 1, 500, 2)["value"].toDouble(), 1e-9);
    // The band row's formats reached the first and the last data row.
    for (int row : {kFirst, kLast}) {
        auto amount = xlsCell(xls, 1, row, 2);
        EXPECT_TRUE(amount["bold"].toBool()) << row;
        EXPECT_EQ(amount["fill"].toInt(), 15 + 7) << row;  // the file counts colours from 8
        EXPECT_EQ(amount["top"].toInt(), 1) << row;        // thin
        EXPECT_EQ(amount["format"].toString(), "#,##0.00") << row;
    }
    // The caption above the band row must not have caught its bold font.
    EXPECT_FALSE(xlsCell(xls, 1, 1, 2)["bold"].toBool());
    // F4 kept its own fill, set after the band's formats were copied and before the formula was
    // written.
    EXPECT_EQ(xlsCell(xls, 1, kFirst + 1, 6)["fill"].toInt(), 6 + 7);
    // Row 4 is left out because its cell in column F has a fill of its own; the others must still
    // show the band's.
    for (int row : {kFirst, kFirst + 2, kLast}) {
        auto difference = xlsCell(xls, 1, row, 6);
        EXPECT_EQ(difference["fill"].toInt(), 15 + 7) << row;
        EXPECT_TRUE(difference["bold"].toBool()) << row;
        EXPECT_NEAR(difference["value"].toDouble(), xlsCell(xls, 1, row, 2)["value"].toDouble(),
                    1e-9)
            << row;
    }
    EXPECT_EQ(snap.formulas[kLast - 1][5], "=D1002-B1002");
    EXPECT_EQ(xlsCell(xls, 1, 1, 2)["bottom"].toInt(), 2);  // medium
    auto sheet = xls["sheets"].toArray()[0].toObject();
    // The reader lists merged areas as top, left, bottom, right, counted from 1.
    EXPECT_TRUE(sheet["merged"].toArray().contains(QJsonArray{kTotal, 1, kTotal, 3}));
    EXPECT_NEAR(sheet["heights"].toObject()["1"].toDouble(), 30.0, 0.5);
    wb->close();
}

// create() with a path makes a new workbook out of a file, while open() takes the file itself. The
// test tells them apart by fileName(), which is empty for the first and the path for the second.
TEST(Office, ATemplateStaysAsItWasAndADamagedOneLeavesNothing) {
    std::string folder = t::scratch("template");
    std::string tpl = folder + "/шаблон.xls";
    {
        auto wb = theOffice().create("");
        wb->apply(
            {op::SetValues{1, 1, 1, {{std::string("Заголовок"), 1.0}, {std::string("DETAIL"), {}}}},
             op::SetFormulas{1, 1, 3, {"=B1+1"}}});
        wb->saveAs(tpl, FileFormat::Xls);
        wb->close();
    }
    // Both content and time are kept: the time also gives away a rewrite that leaves the same
    // bytes.
    const std::string before = bytesOf(tpl);
    const auto stamp = std::filesystem::last_write_time(tpl);
    // Counted before the first create() below and compared at the very end, so a failed create()
    // that leaves a half-opened workbook behind would raise it.
    size_t open = theOffice().workbooks().size();

    auto report = theOffice().create(tpl);
    EXPECT_EQ(report->fileName(), "");
    auto snap = report->snapshot(1);
    EXPECT_EQ(snap.values[1][0], Cell(std::string("DETAIL")));
    EXPECT_EQ(snap.formulas[0][2], "=B1+1");
    report->apply({op::SetValues{1, 2, 1, {{std::string("данные")}}}});
    report->saveAs(folder + "/готово.xlsx", FileFormat::Xlsx);
    // close() tells whether it closed anything: true the first time, false on a workbook already
    // closed.
    EXPECT_TRUE(report->close());
    EXPECT_FALSE(report->close());
    EXPECT_EQ(bytesOf(tpl), before);
    EXPECT_EQ(std::filesystem::last_write_time(tpl), stamp);

    // The file itself, opened to be read, as an import reads a price list.
    auto read = theOffice().open(tpl);
    EXPECT_EQ(read->fileName(), tpl);
    EXPECT_EQ(read->snapshot(1).values[0][0], Cell(std::string("Заголовок")));
    read->close();

    std::string bad = folder + "/испорчен.xls";
    // The count of 16 takes in the whole literal: 8 escaped bytes, the 7 characters of " broken"
    // and the closing zero. Another text needs another count. The temporary stream is closed at
    // the end of the statement, so the bytes are on disk before create() reads them.
    std::ofstream(bad, std::ios::binary)
        << std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 broken", 16);
    // A try block and not EXPECT_THROW, because the message matters too: it must name the file.
    // ADD_FAILURE records that nothing was thrown and lets the test go on.
    try {
        theOffice().create(bad);
        ADD_FAILURE() << "a damaged template was taken";
    } catch (const SheetError& e) {
        EXPECT_THAT(e.what(), HasSubstr("испорчен.xls"));
    }
    try {
        theOffice().create(folder + "/нет.xls");
        ADD_FAILURE() << "a missing template was taken";
    } catch (const SheetError& e) {
        EXPECT_THAT(e.what(), HasSubstr("нет.xls: файл не найден"));
    }
    EXPECT_EQ(theOffice().workbooks().size(), open);
}

// The workbook called `users` is loaded by a separate Python process over the office's pipe, so it
// lives in the same office without belonging to the bridge.
TEST(Office, ClosingOneWorkbookLeavesTheOthers) {
    std::string folder = t::scratch("close");
    std::string users = folder + "/свой.ods";
    {
        auto wb = theOffice().create("");
        wb->apply({op::SetValues{1, 1, 1, {{std::string("не наш")}}}});
        wb->saveAs(users, FileFormat::Ods);
        wb->close();
    }
    auto first = theOffice().create("");
    auto second = theOffice().create("");
    // Asked for after the create() calls, when an office is sure to be running.
    std::string pipe = t::officePipe();
    ASSERT_FALSE(pipe.empty());
    EXPECT_EQ(t::python("office_peer.py", pipe + " load '" + users + "'"), "loaded\n");

    EXPECT_TRUE(first->close());
    EXPECT_FALSE(first->isOpen());
    EXPECT_TRUE(second->isOpen());
    EXPECT_EQ(t::python("office_peer.py", pipe + " has '" + users + "'"), "yes\n");
    // workbooks() lists the bridge's own open workbooks: the first is closed and the peer's is not
    // counted, which leaves `second`.
    auto ours = theOffice().workbooks();
    ASSERT_EQ(ours.size(), 1u);
    EXPECT_EQ(ours[0]->name(), second->name());
    // The bridge's last workbook goes, yet the office must keep running with the peer's document
    // in it. The peer then closes that document itself, so later tests do not meet it.
    second->close();
    EXPECT_EQ(t::python("office_peer.py", pipe + " has '" + users + "'"), "yes\n");
    t::python("office_peer.py", pipe + " close '" + users + "'");
}

TEST(Office, RowsColumnsSheetsAndShapesChangeAsTheScriptSays) {
    std::string tpl = t::scratch("structure") + "/фигура.xls";
    // Called only to have an office running: the next line connects to its pipe to make a file
    // with one shape.
    theOffice();
    ASSERT_EQ(t::python("office_peer.py", t::officePipe() + " shape '" + tpl + "'"), "saved\n");
    auto wb = theOffice().create(tpl);
    auto before = wb->snapshot(1);
    ASSERT_EQ(before.shapes.size(), 1u);
    EXPECT_EQ(before.shapes[0].index, 1);
    EXPECT_EQ(before.shapes[0].text, "Отчет за [period]");
    // Taken from the workbook and not written out, since the expected name of the copied sheet is
    // built from it.
    const std::string first = wb->sheetNames().at(0);
    auto text = [](const char* s) { return Cell(std::string(s)); };
    // The operations run in order, and each one counts rows and columns as the one before left
    // them, so moving a line changes what the later numbers mean. At the end the copy goes in
    // before sheet 1 and becomes sheet 1 itself, and deleting sheet 2 removes the original.
    wb->apply({
        op::SetShapeText{1, 1, "Отчет за январь"},
        op::SetValues{1,
                      1,
                      1,
                      {{text("a1"), text("b1"), text("c1")},
                       {text("a2"), text("b2"), text("c2")},
                       {text("a3"), text("b3"), text("c3")}}},
        op::InsertRows{1, 2, 2},                 // a1 / - / - / a2 / a3
        op::DeleteRows{1, 5, 1},                 // a1 / - / - / a2
        op::DeleteColumns{1, 2, 1},              // b is gone: a1 c1
        op::InsertCellsRight{1, {1, 1, 1, 1}},   // - a1 c1 on the first row only
        op::CopyArea{1, {4, 1, 4, 2}, 1, 6, 3},  // a2 c2 again at C6
        op::ClearContents{1, {{4, 2, 4, 2}}},
        op::HideColumns{1, {4}},
        op::SetAlignment{1, {{1, 1, 6, 4}}, HAlign::Center, VAlign::Top, 90, 1, true, false},
        op::AutoFitColumns{1, 1, 2},
        op::AutoFitRows{1, {1, 2, 3}},
        op::PageBreak{1, 4},
        op::CopySheetBefore{1},
        op::DeleteSheet{2},
    });
    // What is read here is the copied sheet, so the shape's text, the values and the hidden column
    // also show that copying carries them over.
    auto after = wb->snapshot(1);
    EXPECT_EQ(after.shapes.at(0).text, "Отчет за январь");
    // Four cells although the row has two texts: the area copied to C6 reaches column D, and
    // shorter rows are filled up with empty cells.
    EXPECT_EQ(after.values[0], (std::vector<Cell>{Cell(), text("a1"), text("c1"), Cell()}));
    EXPECT_EQ(after.values[3][0], text("a2"));
    EXPECT_EQ(after.values[3][1], Cell());  // cleared
    EXPECT_EQ(after.values[5][2], text("a2"));
    // Column D is hidden, and its values are read all the same.
    EXPECT_EQ(after.values[5][3], text("c2"));
    EXPECT_TRUE(after.hiddenColumns.at(3));
    EXPECT_FALSE(after.hiddenColumns.at(0));
    EXPECT_EQ(wb->sheetNames(), (std::vector<std::string>{first + " (2)"}));
    wb->renameSheet(1, "Отчет");
    EXPECT_EQ(wb->snapshot(1).name, "Отчет");
    wb->selectCell(1, 6, 3);
    wb->close();
}

// compute() works out a formula as seen from a given cell. One cell used here holds a text
// beginning with "=" and the other is empty, and both must be found unchanged afterwards.
TEST(Office, ComputeGivesAValueAndLeavesTheCell) {
    auto wb = theOffice().create("");
    wb->apply({op::SetValues{1, 1, 1, {{2.0, std::string("=оставить")}, {3.0, {}}}}});
    // A1 is 2 and A2 is 3: the sum 5 times 10, since 2 > 1, gives 50.
    EXPECT_EQ(wb->compute(1, 1, 2, "=SUM(A1:A2)*IF(A1>1,10,1)"), Cell(50.0));
    // The number 3.0 joins the text as "3", and the comma within the quotes stays part of the
    // text.
    EXPECT_EQ(wb->compute(1, 2, 2, "=CONCATENATE(\"x,\",A2)"), Cell(std::string("x,3")));
    auto snap = wb->snapshot(1);
    EXPECT_EQ(snap.values[0][1], Cell(std::string("=оставить")));
    EXPECT_EQ(snap.values[1][1], Cell());
    wb->close();
}

TEST(Office, PageTextsTitleRowsAndOrientationReadBack) {
    auto wb = theOffice().create("");
    // Header and footer codes must come back as codes and not as the text they print. The doubled
    // ampersand stays doubled, so a text read from one sheet can be written to another unchanged.
    op::SetPageTexts texts{1, {"&A", "Отчет", "Стр. &P из &N"}, {"", "&D", "A&&B"}};
    wb->apply({op::SetValues{1, 1, 1, {{std::string("a")}, {std::string("b")}, {std::string("c")}}},
               texts, op::SetPrintTitleRows{1, 1, 2}, op::SetOrientation{1, true},
               op::SetPageLayout{1, 1.0, 1.0, 2.0, 2.0, 1.0, 1.0, 1, 0, false, true}});
    auto snap = wb->snapshot(1);
    EXPECT_EQ(snap.header[0], "&A");
    EXPECT_EQ(snap.header[1], "Отчет");
    EXPECT_EQ(snap.header[2], "Стр. &P из &N");
    EXPECT_EQ(snap.footer[1], "&D");
    EXPECT_EQ(snap.footer[2], "A&&B");
    EXPECT_EQ(snap.printTitleRows.top, 1);
    EXPECT_EQ(snap.printTitleRows.bottom, 2);
    EXPECT_TRUE(snap.landscape);
    wb->close();
}

TEST(Office, SheetOptionsOfAReport) {
    std::string folder = t::scratch("options");
    // A picture of 2 by 1 pixels.
    static const unsigned char png[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
        0x00, 0x7B, 0x40, 0xE8, 0xDD, 0x00, 0x00, 0x00, 0x0F, 0x49, 0x44, 0x41, 0x54, 0x78,
        0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF, 0x56, 0xC7,
        0x2F, 0x0D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    std::string picture = folder + "/logo.png";
    // The temporary stream closes with this statement, so the picture is complete on disk before
    // the script inserts it.
    std::ofstream(picture, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);

    auto wb = theOffice().create("");
    const std::string first = wb->sheetNames().at(0);
    // The sort covers rows 2 to 5 only, leaving the captions in row 1 and the sum in row 6 in
    // place. The outline comes last and hides those same four rows.
    wb->apply({
        op::SetValues{1,
                      1,
                      1,
                      {{std::string("Код"), std::string("Имя")},
                       {5.0, std::string("пять")},
                       {3.0, std::string("три")},
                       {9.0, std::string("девять")},
                       {1.0, std::string("один")}}},
        op::SetFormulas{1, 6, 1, {"=SUM(A2:A5)"}},
        op::Sort{1, {2, 1, 5, 2}, 1, false},
        op::AutoFilter{1, {1, 1, 5, 2}},
        op::FreezePanes{1, 1, 0},
        op::ShowGridlines{1, false},
        op::InsertPicture{1, 1, 4, picture, true, 20.0, 0.0},
        op::Chart{1, {1, 1, 5, 1}, Area{2, 2, 5, 2}, 51, false, "Диаграмма", "Коды"},
        op::Outline{1, {1, 1, 6, 2}, true, 1, 0},
    });
    auto snap = wb->snapshot(1);
    // Indexes 1 to 4 are sheet rows 2 to 5. The names are checked along with the codes because a
    // sort that moved only the key column would leave the codes right and the names wrong.
    std::vector<Cell> codes, names;
    for (int r = 1; r <= 4; ++r)
        codes.push_back(snap.values[r][0]), names.push_back(snap.values[r][1]);
    EXPECT_EQ(codes, (std::vector<Cell>{1.0, 3.0, 5.0, 9.0}));
    EXPECT_EQ(names, (std::vector<Cell>{std::string("один"), std::string("три"),
                                        std::string("пять"), std::string("девять")}));
    // The chart does not sit on the data sheet but becomes a sheet of its own behind it.
    EXPECT_EQ(wb->sheetNames(), (std::vector<std::string>{first, "Диаграмма"}));

    std::string xlsx = folder + "/параметры.xlsx";
    wb->saveAs(xlsx, FileFormat::Xlsx);
    if (const char* shots = std::getenv("PLAT_SHOTS"))
        std::filesystem::copy_file(xlsx, std::string(shots) + "/options.xlsx",
                                   std::filesystem::copy_options::overwrite_existing);
    // An .xlsx file is a zip archive, so the names of its entries show that the picture and the
    // chart were really saved.
    std::string parts = t::python("zip_names.py", "'" + xlsx + "'");
    EXPECT_THAT(parts, HasSubstr("xl/media/"));
    EXPECT_THAT(parts, HasSubstr("xl/charts/chart"));
    std::string xls = folder + "/параметры.xls";
    // Saved once more as .xls, the format the independent reader takes.
    wb->saveAs(xls, FileFormat::Xls);
    // The outline shows its first level only: the rows it sums are hidden.
    auto hidden = readXls(xls)["sheets"].toArray()[0].toObject()["hidden"].toArray();
    // Rows 1 and 6, the captions and the sum, must not be in the list.
    EXPECT_EQ(hidden, (QJsonArray{2, 3, 4, 5}));
    // The AutoFilter is kept in the file: buttons over both columns.
    const std::string records = t::python(t::kXlsRecords, "'" + xls + "'");
    EXPECT_THAT(records, HasSubstr("\"autofilter\": 2")) << records;

    // Protected, the sheet refuses what a script would write on it.
    wb->apply({op::Protect{1, "секрет"}});
    try {
        wb->apply({op::SetValues{1, 2, 1, {{7.0}}}});
        ADD_FAILURE() << "a protected sheet took a value";
    } catch (const SheetError& e) {
        // The message counts operations from 1 within the script just applied and names the kind
        // that failed.
        EXPECT_THAT(e.what(), HasSubstr("операция 1 (значения)"));
    }
    wb->close();
}

TEST(Office, AModuleIsImportedAndItsMacroRunsWhenAsked) {
    std::string folder = t::scratch("macro");
    std::string module = folder + "/fill.bas";
    // Writes the module as a Basic source file; its first line gives the module name used further
    // down in the qualified macro call.
    std::ofstream(module) << "Attribute VB_Name = \"Заполнение\"\r\n"
                             "Sub FillCell()\r\n"
                             "  ThisComponent.Sheets.getByIndex(0).getCellByPosition(0, "
                             "0).setString(\"из макроса\")\r\n"
                             "End Sub\r\n";
    auto wb = theOffice().create("");
    wb->importModule(module);
    // Importing must not run anything: the cell is still empty until runMacro() is called.
    EXPECT_EQ(wb->snapshot(1).values[0][0], Cell());
    wb->runMacro("FillCell");
    EXPECT_EQ(wb->snapshot(1).values[0][0], Cell(std::string("из макроса")));
    EXPECT_THROW(wb->runMacro("NoSuchMacro"), SheetError);
    // Kept in a template, the macro waits until it is asked for.
    std::string tpl = folder + "/с макросом.ods";
    // Overwrites what the macro wrote, so a macro that ran by itself when the template is taken
    // would show as a changed cell.
    wb->apply({op::SetValues{1, 1, 1, {{std::string("до")}}}});
    wb->saveAs(tpl, FileFormat::Ods);
    wb->close();
    auto report = theOffice().create(tpl);
    EXPECT_EQ(report->snapshot(1).values[0][0], Cell(std::string("до")));
    // Here the macro is called with its module's name in front; above, the bare name was enough.
    report->runMacro("Заполнение.FillCell");
    EXPECT_EQ(report->snapshot(1).values[0][0], Cell(std::string("из макроса")));
    report->close();
}

// The destination is saved and closed before the copy, and it is checked from the file on disk, so
// copySheetTo() must save it too. The copied sheet comes after the sheet already there.
TEST(Office, ASheetIsCopiedIntoAnotherWorkbookFile) {
    std::string folder = t::scratch("copyto");
    std::string destination = folder + "/свод.xls";
    {
        auto wb = theOffice().create("");
        wb->renameSheet(1, "Свод");
        wb->saveAs(destination, FileFormat::Xls);
        wb->close();
    }
    auto wb = theOffice().create("");
    wb->renameSheet(1, "Отчет");
    wb->apply({op::SetValues{1, 1, 1, {{42.0}}}});
    wb->copySheetTo(1, destination);
    wb->close();
    auto xls = readXls(destination);
    ASSERT_EQ(xls["sheets"].toArray().size(), 2);
    EXPECT_EQ(xls["sheets"].toArray()[1].toObject()["name"].toString(), "Отчет");
    EXPECT_EQ(xlsCell(xls, 2, 1, 1)["value"].toDouble(), 42.0);
}

TEST(Office, AKilledOfficeGivesAnErrorAndTheNextCallWorks) {
    auto wb = theOffice().create("");
    Script heavy;
    // 20,000 rows of 8 cells, written 40 times, are 6.4 million cells, meant to keep the office
    // busy well past the 700 ms after which it is killed.
    std::vector<std::vector<Cell>> block(20000, std::vector<Cell>(8, Cell(1.5)));
    for (int i = 0; i < 40; ++i) heavy.push_back(op::SetValues{1, 1, 1, block});
    // Taken before the thread starts and copied into it, so the signal goes to this office and not
    // to one started later.
    pid_t pid = t::officePid();
    ASSERT_GT(pid, 0);
    std::thread killer([pid] {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        ::kill(pid, SIGKILL);
    });
    try {
        wb->apply(heavy);
        ADD_FAILURE() << "the script outlived its office";
    } catch (const SheetError& e) {
        EXPECT_THAT(e.what(), HasSubstr("LibreOffice Calc неожиданно завершил работу"));
    }
    // Joined before the checks that follow: a std::thread destroyed while still joinable ends the
    // whole program.
    killer.join();
    // The old handle does not come back to life with the next office: it reports itself closed and
    // refuses calls.
    EXPECT_FALSE(wb->isOpen());
    EXPECT_THROW(wb->snapshot(1), SheetError);

    auto fresh = theOffice().create("");
    fresh->apply({op::SetValues{1, 1, 1, {{std::string("снова")}}}});
    EXPECT_EQ(fresh->snapshot(1).values[0][0], Cell(std::string("снова")));
    EXPECT_NE(t::officePid(), pid);
    fresh->close();
}

// SIGSTOP leaves the process alive but silent, so the bridge can learn of the trouble only by its
// answer timeout, unlike the killed office above.
TEST(Office, AHungOfficeIsEndedAndTheNextCallWorks) {
    auto wb = theOffice().create("");
    pid_t pid = t::officePid();
    ASSERT_GT(pid, 0);
    // Shortened to keep the test quick. The number also appears in the expected message.
    setAnswerTimeout(3);
    ::kill(pid, SIGSTOP);
    auto start = std::chrono::steady_clock::now();
    try {
        wb->apply({op::SetValues{1, 1, 1, {{1.0}}}});
        ADD_FAILURE() << "a stopped office answered";
    } catch (const SheetError& e) {
        EXPECT_THAT(e.what(), HasSubstr("LibreOffice Calc не отвечал 3 с и был остановлен"));
    }
    // Leaves ample room beyond the 3 seconds for ending the stopped process, yet would catch a
    // wait of the usual length.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    // Restored before the next create(), which has to start a new office and may need longer than
    // 3 seconds.
    setAnswerTimeout(60);
    auto fresh = theOffice().create("");
    EXPECT_TRUE(fresh->isOpen());
    EXPECT_NE(t::officePid(), pid);
    fresh->close();
}

TEST(Office, AHiddenOfficeEndsAtExitAndStartsAgainOnNeed) {
    theOffice().create("");  // left open, hidden
    pid_t pid = t::officePid();
    ASSERT_GT(pid, 0);
    shutdown();
    // Checked without waiting: the process must be gone by the time shutdown() returns.
    EXPECT_EQ(t::officePid(), 0);
    auto wb = theOffice().create("");
    EXPECT_TRUE(wb->isOpen());
    // Needed beside the next check, since 0, no office at all, would also differ from the old pid.
    EXPECT_NE(t::officePid(), 0);
    EXPECT_NE(t::officePid(), pid);
}

}  // namespace
}  // namespace plat::sheets
