/*
 * Runs whole report definitions through the layout and checks the sheet that comes out. A layout
 * test fills a ReportDefinition through ReportBuilder; layOut then lays it over rows held in
 * memory, replays the resulting script on a SheetInterpreter and returns both. Texts and formulas
 * are read back from the interpreter's cells, formatting and page settings from the operations it
 * keeps in others. In these layouts the captions stand in row 2 and the data starts in row 3,
 * which the expected addresses build on. The last test calls the filter and chart helpers
 * directly.
 */
#include "reporting/workbook/layout_plan.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "reporting/workbook/fill_steps.h"
#include "reporting/workbook/report_columns.h"
#include "sheet_interpreter.h"

namespace plat::reporting::workbook::testing {
namespace {

using values::Decimal;
using values::Value;
using Rows = std::vector<std::vector<Value>>;

Value n(int v) {
    return Value(Decimal(v));
}

// Holds the interpreter by value, so a test can go on reading cells after the layout and its scope
// are gone.
struct Laid {
    FillResult result;
    SheetInterpreter sheet;
    std::string text(int row, int column) { return sheet.text(1, row, column); }
    // Copies out the kept operations of one type in their order, so fills[0] is the first fill
    // made. A type that never occurred gives an empty vector, hence the size checks before
    // indexing.
    template <class Op>
    std::vector<Op> ops() const {
        std::vector<Op> out;
        for (const auto& o : sheet.others)
            if (auto* p = std::get_if<Op>(&o)) out.push_back(*p);
        return out;
    }
};

// fields[i] names the i-th value of a data row, so each row needs at least as many values as there
// are fields.
Laid layOut(const ReportDefinition& def, const Rows& data, const std::vector<std::string>& fields) {
    Laid l;
    ProgrammaticLayout layout(def, data);
    ColumnCounter counter;
    TemplateScope scope(nullptr, expr::FunctionLibrary::builtins(), layout.calls(counter));
    FillHooks hooks;
    // The record number counts from 0 and indexes data without a check, whereas rowtorecord counts
    // records from 1.
    hooks.moveTo = [&](int record) {
        for (size_t i = 0; i < fields.size(); ++i)
            scope.publish(fields[i], data[static_cast<size_t>(record)][i]);
    };
    // A formula needed during the run is computed on the same sheet the tests read later. The
    // operations passed along must be applied first, or the formula would read cells that are not
    // filled yet.
    hooks.compute = [&](const sheets::Script& before, int sheet, int, int, const std::string& f) {
        l.sheet.apply(before);
        return sheets::Cell{l.sheet.compute(sheet, f)};
    };
    l.result = layout.run(scope, hooks);
    // Until this step the sheet holds only what the compute hook has applied.
    l.sheet.apply(l.result.script);
    return l;
}

TEST(ProgrammaticLayoutTest, HeaderDataTotalsAndValuesBelowTheReport) {
    ReportDefinition def;
    ReportBuilder b(def);
    // The number after "$" is the start and the one after "~" the step: A3 is 10, A4 is 11, and A5
    // holds =A4+1, which gives 12.
    b.add_column({.name = "nom", .caption = "№", .formula = "=~1$10"});
    // A name with a star shows the field published under the rest of the name, here the second
    // value of each data row.
    b.add_column({.name = "*name", .caption = "Имя"});
    b.add_column({.name = "*summa", .caption = "Сумма", .summed = true});
    // Data fills rows 3 to 5 and the grand total row 6, so this value lands in row 7; "#" puts it
    // in column 3.
    b.add_value({.row = Value("$"), .column = Value("#"), .value = "$itog('summa', .T.)"});
    b.add_value({.row = n(1), .column = n(1), .value = "=не формула"});
    Laid l = layOut(def, {{n(0), "а", n(1)}, {n(0), "б", n(2)}, {n(0), "в", n(4)}},
                    {"nom", "name", "summa"});

    EXPECT_EQ(l.text(2, 1), "№");
    EXPECT_EQ(l.text(2, 3), "Сумма");
    EXPECT_EQ(l.text(3, 1), "10");
    EXPECT_EQ(l.sheet.sheet(1).formula(5, 1), "=A4+1");
    EXPECT_EQ(l.text(5, 1), "12");
    EXPECT_EQ(l.text(3, 2), "а");
    EXPECT_EQ(l.sheet.sheet(1).formula(6, 3), "=SUBTOTAL(9,C3:C5)");
    EXPECT_EQ(l.text(7, 3), "7") << "a \"$\" row is the first row below the report";
    EXPECT_EQ(l.text(1, 1), "=не формула");
    // Two rows above the data, three records and the total make 6; the value in row 7 is not
    // counted.
    EXPECT_EQ(l.result.rowCount, 6);
    EXPECT_EQ(l.result.map.rowtorecord(3), 1);
    EXPECT_EQ(l.result.map.rowtorecord(6), 4) << "the grand total is no inserted row here";

    auto freeze = l.ops<sheets::op::FreezePanes>();
    ASSERT_EQ(freeze.size(), 1u);
    EXPECT_EQ(freeze[0].row, 2);
    bool headerHeight = false;
    // Other rows may get heights as well, so one matching operation is enough.
    for (const auto& h : l.ops<sheets::op::SetRowHeights>())
        headerHeight = headerHeight || (h.rows == std::vector<int>{2} && h.height == 50);
    EXPECT_TRUE(headerHeight);
    auto titles = l.ops<sheets::op::SetPrintTitleRows>();
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].first, 2);
    // In page header codes &10 sets the font size and &P prints the page number. A missing
    // operation makes at(0) throw, which fails the test.
    EXPECT_EQ(l.ops<sheets::op::SetPageTexts>().at(0).header[2], "&\"\"&10Лист &P");
}

TEST(ProgrammaticLayoutTest, DateTimesAreDayNumbersWithTheColumnsFormatOrTheirOwn) {
    const Value when(values::DateTime::fromParts(2026, 2, 1, 6, 0, 0).value());
    // An empty format falls back to kDateTimeFormat and a given one wins, but only for the
    // column's data: the value below has kDateTimeFormat in both rounds.
    for (const std::string& given : {std::string(), std::string("m/d/yy h:mm")}) {
        ReportDefinition def;
        ReportBuilder b(def);
        b.add_column({.name = "*stamp", .numberFormat = given});
        b.add_value({.row = Value("$"), .column = n(1), .value = "$stamp"});
        Laid l = layOut(def, {{when}}, {"stamp"});
        // Six of 24 hours add 0.25 to the day number, a fraction a double holds exactly, so
        // comparing for equality works. No column is summed, so there is no total row and the
        // value below stands in row 4.
        EXPECT_EQ(l.sheet.sheet(1).value(3, 1), sheets::Cell(46054.25)) << "01.02.2026 06:00";
        EXPECT_EQ(l.sheet.sheet(1).value(4, 1), sheets::Cell(46054.25)) << "a value below";
        std::vector<std::pair<sheets::Area, std::string>> formats;
        // One operation may cover several areas, so they are flattened into pairs of area and
        // format before the search.
        for (const auto& f : l.ops<sheets::op::SetNumberFormat>())
            for (const auto& a : f.areas) formats.emplace_back(a, f.format);
        const std::string expected = given.empty() ? kDateTimeFormat : given;
        EXPECT_NE(std::find(formats.begin(), formats.end(),
                            std::pair{sheets::Area{3, 1, 3, 1}, expected}),
                  formats.end())
            << given;
        EXPECT_NE(std::find(formats.begin(), formats.end(),
                            std::pair{sheets::Area{4, 1, 4, 1}, std::string(kDateTimeFormat)}),
                  formats.end());
    }
}

TEST(ProgrammaticLayoutTest, ItogBelowTheReportIsALiveTotal) {
    ReportDefinition def;
    ReportBuilder b(def);
    b.add_column({.name = "*summa", .summed = true});
    // The total of rows 3 to 5 stands in row 6, so "$" is row 7 and "$+1" row 8. The value refers
    // to A6 instead of repeating the sum, so it follows the total.
    b.add_value({.row = Value("$"), .column = n(1), .value = "$itog('summa')"});
    b.add_value({.row = Value("$+1"), .column = n(1), .value = "$'=' + '1+1'"});
    Laid l = layOut(def, {{n(1)}, {n(2)}, {n(4)}}, {"summa"});
    EXPECT_EQ(l.sheet.sheet(1).formula(7, 1), "=A6") << "the grand total's cell";
    EXPECT_EQ(l.text(7, 1), "7");
    EXPECT_EQ(l.text(8, 1), "=1+1") << "a text of an expression stays text";
}

TEST(ProgrammaticLayoutTest, AlignmentAndOrientationAreTheOfficesCodes) {
    using sheets::HAlign;
    using sheets::VAlign;
    // An empty optional means the operation leaves that property unset, which is what codes
    // without a counterpart give, such as vertical 9 or orientation 180.
    struct Case {
        int h, v, turn;
        std::optional<HAlign> horizontal;
        std::optional<VAlign> vertical;
        std::optional<int> orientation;
    };
    // Small and negative codes can mean the same: 2 and -4131 are both Left. Each case becomes one
    // column, so case i is checked in column i + 1 of row 3.
    const std::vector<Case> cases = {
        {1, 1, 0, HAlign::General, VAlign::Top, 0},
        {2, 2, 45, HAlign::Left, VAlign::Center, 45},
        {3, 3, -90, HAlign::Center, VAlign::Bottom, -90},
        {4, -4160, -4171, HAlign::Right, VAlign::Top, 90},
        {-4108, -4108, -4166, HAlign::Center, VAlign::Center, 255},
        {-4131, -4107, -4170, HAlign::Left, VAlign::Bottom, -90},
        {-4152, 9, -4128, HAlign::Right, std::nullopt, 0},
        {-4130, 0, 180, HAlign::Justify, std::nullopt, std::nullopt},
    };
    ReportDefinition def;
    ReportBuilder b(def);
    for (const Case& c : cases)
        b.add_column({.name = "*a", .hAlign = c.h, .vAlign = c.v, .orientation = c.turn});
    // The caption turns apart from its data: the first case still expects 0 for the cell in row 3.
    def.columns[0].captionOrientation = -4171;  // the caption reads upward
    Laid l = layOut(def, {{n(1)}}, {"a"});
    bool upward = false;
    for (const auto& a : l.ops<sheets::op::SetAlignment>())
        upward = upward || (a.areas == std::vector<sheets::Area>{{2, 1, 2, 1}} &&
                            a.orientation == std::optional<int>(90));
    EXPECT_TRUE(upward);
    for (size_t i = 0; i < cases.size(); ++i) {
        const int column = static_cast<int>(i) + 1;
        // Without this flag a column that got no alignment operation would pass, since the checks
        // inside the loop would never run.
        bool found = false;
        for (const auto& a : l.ops<sheets::op::SetAlignment>()) {
            if (a.areas != std::vector<sheets::Area>{{3, column, 3, column}}) continue;
            found = true;
            EXPECT_EQ(a.horizontal, cases[i].horizontal) << "code " << cases[i].h;
            EXPECT_EQ(a.vertical, cases[i].vertical) << "code " << cases[i].v;
            EXPECT_EQ(a.orientation, cases[i].orientation) << "code " << cases[i].turn;
        }
        EXPECT_TRUE(found) << column;
    }
}

TEST(ProgrammaticLayoutTest, ABaseWorkbookKeepsItsOwnPageSetup) {
    // The first two fields are the input, the last two what must come out: whether a page layout
    // is set at all, and whether it carries margins and page texts.
    struct Case {
        bool base, noPageSetup;
        bool layout, margins;
    };
    for (const Case& c : {Case{false, false, true, true}, Case{false, true, true, false},
                          Case{true, true, false, false}, Case{true, false, false, false}}) {
        ReportDefinition def;
        ReportBuilder b(def);
        b.add_column({.name = "*a"});
        def.layout.baseWorkbook = c.base;
        def.layout.noPageSetup = c.noPageSetup;
        def.options.landscape = true;
        Laid l = layOut(def, {{n(1)}}, {"a"});
        const auto pages = l.ops<sheets::op::SetPageLayout>();
        EXPECT_EQ(pages.size(), c.layout ? 1u : 0u) << c.base << c.noPageSetup;
        if (!pages.empty()) {
            EXPECT_EQ(pages[0].printGridlines, false);
            // Fit to page, margins and page texts come and go together; noPageSetup alone drops
            // them but still turns the gridlines off.
            EXPECT_EQ(pages[0].pagesTall.has_value(), c.margins);
            EXPECT_EQ(pages[0].left.has_value(), c.margins);
        }
        EXPECT_EQ(l.ops<sheets::op::SetPageTexts>().size(), c.margins ? 1u : 0u);
        // Title rows and orientation do not depend on either flag, so they are expected even with
        // a base workbook.
        const auto titles = l.ops<sheets::op::SetPrintTitleRows>();
        ASSERT_EQ(titles.size(), 1u);
        EXPECT_EQ(titles[0].first, 2);
        EXPECT_EQ(titles[0].last, 2);
        const auto turn = l.ops<sheets::op::SetOrientation>();
        ASSERT_EQ(turn.size(), 1u) << "the orientation is set in every case";
        EXPECT_TRUE(turn[0].landscape);
    }
}

TEST(ProgrammaticLayoutTest, AnEmptySourceLeavesTheNumberingColumnEmpty) {
    ReportDefinition def;
    ReportBuilder b(def);
    b.add_column({.name = "nom", .formula = "=~1"});
    b.add_column({.name = "*a"});
    // With no records the run must not call moveTo, which would index into the empty data. Row 3
    // is still laid out, but the numbering formula is left out of it.
    Laid l = layOut(def, {}, {"nom", "a"});
    EXPECT_EQ(l.text(3, 1), "");
    EXPECT_EQ(l.sheet.sheet(1).formula(3, 1), "");
    EXPECT_EQ(l.result.rowCount, 3) << "one empty data row";
}

TEST(ProgrammaticLayoutTest, BandRowsLookAsTheGroupSays) {
    ReportDefinition def;
    ReportBuilder b(def);
    b.add_column({.name = "*grp"});
    b.add_column({.name = "*summa", .summed = true});
    b.add_group({.bandText = "grp", .breakExpr = "grp", .color = 6});
    // Each band stands above its records: A in row 3 with records in 4 and 5, B in row 6 with its
    // record in 7, then the grand total in row 8. That total is 1 + 2 + 3 = 6; the band totals of
    // 3 and 3 are not added again.
    Laid l = layOut(def, {{"A", n(1)}, {"A", n(2)}, {"B", n(3)}}, {"grp", "summa"});
    EXPECT_EQ(l.text(3, 1), "A");
    EXPECT_EQ(l.text(3, 2), "3");
    EXPECT_EQ(l.text(8, 2), "6");
    // The list opens with a 0 before the band rows, and the grand total's row 8 is not in it.
    EXPECT_EQ(l.result.map.rowlist(), (std::vector<int>{0, 3, 6}));
    auto fills = l.ops<sheets::op::SetFill>();
    ASSERT_GE(fills.size(), 2u);
    EXPECT_EQ(fills[0].colorIndex, 6);
    // An area is top row, left column, bottom row, right column. Both bands share one fill
    // operation, which comes before the grand total's.
    EXPECT_EQ(fills[0].areas, (std::vector<sheets::Area>{{3, 1, 3, 2}, {6, 1, 6, 2}}));
    EXPECT_EQ(fills[1].colorIndex, 15) << "the grand total";
    EXPECT_EQ(fills[1].areas, (std::vector<sheets::Area>{{8, 1, 8, 2}}));
}

TEST(ProgrammaticLayoutTest, RowsWithTotalsTakeTheTotalFormulasAtTheirOwnRow) {
    ReportDefinition def;
    ReportBuilder b(def);
    b.add_column({.name = "*grp"});
    b.add_column({.name = "*summa", .summed = true});
    // A total function goes only into rows that carry totals, while a group formula goes into
    // those and the data rows alike. Names resolve to the cell in the same row, so with B8 at 6
    // the last row shows 12 here and 7 in the next column.
    b.add_column({.name = "twice", .noFit = true, .totalFunction = "summa*2"});
    b.add_column({.name = "more", .formula = "=summa+1", .groupFormula = true});
    b.add_group({.bandText = "grp", .breakExpr = "grp"});
    Laid l = layOut(def, {{"A", n(1)}, {"A", n(2)}, {"B", n(3)}}, {"grp", "summa"});
    // Bands with their totals in rows 3 and 6, the grand total in row 8.
    const SheetCells& s = l.sheet.sheet(1);
    EXPECT_EQ(s.formula(3, 3), "=B3*2");
    EXPECT_EQ(s.formula(6, 3), "=B6*2");
    EXPECT_EQ(s.formula(8, 3), "=B8*2");
    EXPECT_EQ(l.text(8, 3), "12");
    EXPECT_EQ(s.formula(4, 3), "") << "the data rows get no total formula";
    EXPECT_EQ(s.formula(4, 4), "=B4+1");
    EXPECT_EQ(s.formula(6, 4), "=B6+1") << "a group formula goes into the bands too";
    EXPECT_EQ(l.text(8, 4), "7");
}

TEST(ProgrammaticLayoutTest, ColumnSetsTakeTheirOwnRows) {
    ReportDefinition def;
    ReportBuilder b(def);
    b.add_column({.name = "*n", .width = 6});
    // Ten records in three sets need 4 rows each, 10 / 3 rounded up, so every set uses rows 3 to
    // 6. One column lies between sets, which puts them in columns 1, 3 and 5, and the last set
    // ends with two empty cells.
    b.multi_column(3);
    Rows data;
    for (int i = 1; i <= 10; ++i) data.push_back({n(i)});
    Laid l = layOut(def, data, {"n"});
    auto column = [&](int c) {
        std::vector<std::string> out;
        for (int r = 3; r <= 6; ++r) out.push_back(l.text(r, c));
        return out;
    };
    EXPECT_EQ(column(1), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(column(3), (std::vector<std::string>{"5", "6", "7", "8"}));
    EXPECT_EQ(column(5), (std::vector<std::string>{"9", "10", "", ""}));
    EXPECT_EQ(l.sheet.sheet(1).rows(), 6) << "the rows the first set does not keep are gone";
}

TEST(ProgrammaticLayoutTest, TheGrandTotalOfColumnSetsTotalsEverySet) {
    ReportDefinition def;
    ReportBuilder b(def);
    b.add_column({.name = "*n", .summed = true});
    b.add_value({.row = Value("$"), .column = n(1), .value = "$itog('n')"});
    b.multi_column(3);
    Rows data;
    for (int i = 1; i <= 10; ++i) data.push_back({n(i)});
    Laid l = layOut(def, data, {"n"});
    // 11 rows (the total last) in sets of 4: 1-4, 5-8, then 9, 10 and the total.
    EXPECT_EQ(l.text(4, 5), "10");
    // The total follows record 10 in the third set, so its own range stops at E4, above its cell,
    // while the other sets give full ranges.
    EXPECT_EQ(l.sheet.sheet(1).formula(5, 5), "=SUBTOTAL(9,A3:A6,C3:C6,E3:E4)");
    EXPECT_EQ(l.text(5, 5), "55");
    // The rows under the first set are gone; the value under the report
    // keeps the total its formula would have lost with them.
    EXPECT_EQ(l.text(7, 1), "55");
    EXPECT_EQ(l.sheet.sheet(1).formula(7, 1), "");
}

TEST(ProgrammaticLayoutTest, AutoFilterAndChartRanges) {
    ReportDefinition def;
    for (const char* name : {"a", "b", "c"}) def.columns.push_back({.name = name});
    // Filter and chart areas below follow from this frame and the three columns, so no sheet is
    // needed.
    const SheetFrame frame{1, 1, 2, 10, true};
    EXPECT_EQ(autoFilterOperation(def, frame).area, (sheets::Area{3, 1, 10, 3}))
        << "every column from the last page-header row down";
    def.options.filterFirst = "b";
    // The offset moves the top edge up, from row 3 to row 2. With no last column named, the filter
    // runs from b to the final column.
    def.options.filterOffset = 1;
    EXPECT_EQ(autoFilterOperation(def, frame).area, (sheets::Area{2, 2, 10, 3}));
    def.options.filterLast = "nosuch";
    EXPECT_THROW(autoFilterOperation(def, frame), TemplateError) << "no column is no filter";
    def.options.filterLast.clear();

    // The second chart is left at its defaults and so takes all three columns as its source.
    def.options.charts = {{.categoryColumn = Value("a"), .firstValueColumn = n(-1)}, {}};
    auto charts = chartOperations(def, frame);
    ASSERT_EQ(charts.size(), 2u);
    EXPECT_EQ(charts[0].source, (sheets::Area{2, 3, 9, 3})) << "-1 is the last column";
    // Categories start in row 3, one below the top of the source, and both end in row 9, one row
    // above the filter's end.
    EXPECT_EQ(charts[0].categories, (sheets::Area{3, 1, 9, 1}));
    EXPECT_EQ(charts[1].source, (sheets::Area{2, 1, 9, 3}));
}

}  // namespace
}  // namespace plat::reporting::workbook::testing
