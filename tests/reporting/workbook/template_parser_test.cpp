/*
 * Feeds small template sheets to report() and compares the definition it reads from them. Sheets
 * are written as rows of cells through grid(); column A holds the row markers, so column
 * definitions count from sheet column B. A template can go wrong in two ways: a missing or
 * misplaced part comes back as TemplateRead::failure, while a cell of the wrong type or a
 * cross-tab block that does not fit the source throws TemplateError. Tests with a cross-tab block
 * also pass the source's field names, from which the parser works out how often the block repeats.
 */
#include "reporting/workbook/template_parser.h"

#include <gtest/gtest.h>

#include "platform/expr/functions.h"
#include "reporting/workbook/formula_language.h"
#include "reporting/workbook/template_scope.h"
#include "template_grid.h"

namespace plat::reporting::workbook::testing {
namespace {

namespace msg = parser_messages;

class TemplateParserTest : public ::testing::Test {
protected:
    TemplateRead read(const std::vector<GridRow>& rows,
                      const std::vector<std::string>& fields = {}) {
        return report(grid(rows), fields, scope_);
    }
    /// A template that must read; its definition.
    ReportDefinition parsed(const std::vector<GridRow>& rows,
                            const std::vector<std::string>& fields = {}) {
        TemplateRead r = read(rows, fields);
        EXPECT_TRUE(r) << r.failure;
        // EXPECT does not stop a test, so a template that fails to read is reported and the test
        // goes on with an empty definition. Its geometry is then unset, which is why the first
        // test asserts it before use.
        return r ? *r.definition : ReportDefinition{};
    }
    static std::vector<std::string> names(const ReportDefinition& d) {
        std::vector<std::string> n;
        for (const ColumnDef& c : d.columns) n.push_back(c.name);
        return n;
    }

    TemplateScope scope_{nullptr, expr::FunctionLibrary::builtins(), {}};
};

/// Title row, a one-row page header, the detail row with its two rows and END.
std::vector<GridRow> plain() {
    // Rows 1 to 6 in order: title, page header, detail, sum markers, formulas, END. The two rows
    // under DETAIL need no marker of their own, as their place tells what they are.
    return {{"", "Журнал"},
            {"PGHEAD", "Имя", "Сумма"},
            {"DETAIL", "*name", "*summa"},
            {"", "", "+"},
            {"", "", ""},
            {"END"}};
}

TEST_F(TemplateParserTest, ReadsTheRowsOfAPlainTemplate) {
    const ReportDefinition d = parsed(plain());
    ASSERT_TRUE(d.geometry);
    const TemplateGeometry& g = *d.geometry;
    // titleRow is the row of PGHEAD, not of the first title line; titleRows counts the rows above
    // it.
    EXPECT_EQ(g.titleRow, 2);
    EXPECT_EQ(g.titleRows, 1);
    EXPECT_EQ(g.pageHeaderRows, 1);
    EXPECT_EQ(g.detailRow, 3);
    // Offsets from the detail row rather than sheet rows: 3 + 1 is the row of "+", 3 + 2 the
    // formula row.
    EXPECT_EQ(g.sumRef, 1);
    EXPECT_EQ(g.formulaRef, 2);
    EXPECT_EQ(g.footerRow, 6);
    EXPECT_EQ(g.endRow, 6);
    EXPECT_EQ(g.lastTemplateColumn, 3);
    EXPECT_EQ(g.usedColumns, 3);
    EXPECT_EQ(g.rowHeight, 15);
    EXPECT_EQ(g.sheetName, "Отчет");
    EXPECT_FALSE(g.crossTab);
    EXPECT_EQ(names(d), (std::vector<std::string>{"name", "summa"}));
    EXPECT_EQ(d.columns[0].source, ColumnSource::Field);
    // Sheet column B is template column 1.
    EXPECT_EQ(d.columns[0].templateColumn, 1);
    EXPECT_EQ(d.columns[1].templateColumn, 2);
    EXPECT_TRUE(d.columns[1].summed);
    EXPECT_TRUE(d.summed());
    EXPECT_TRUE(d.groups.empty());
}

// A marker only has to begin the cell, so "pghead x" and "detail 1" count, and the spelling DETAL
// is accepted as well. A leading blank makes the cell an ordinary one.
TEST_F(TemplateParserTest, MarkersAreReadFromTheStartOfColumnAInAnyCase) {
    struct Case {
        const char* pghead;
        const char* detail;
        bool reads;
    };
    for (const Case& c : {Case{"PGHEAD", "Detail", true}, Case{"pghead x", "DETAL", true},
                          Case{"PgHead", "detail 1", true}, Case{" PGHEAD", "DETAIL", false},
                          Case{"PGHEAD", " DETAIL", false}}) {
        const TemplateRead r = read({{c.pghead, "A"}, {c.detail, "*a"}, {}, {}, {"END"}});
        EXPECT_EQ(bool(r), c.reads) << c.pghead << " / " << c.detail << ": " << r.failure;
    }
}

TEST_F(TemplateParserTest, APageHeaderInRowOneLeavesNoTitleRows) {
    const ReportDefinition d = parsed({{"PGHEAD", "A"}, {"DETAIL", "*a"}, {}, {}, {"END"}});
    EXPECT_EQ(d.geometry->titleRows, 0);
    EXPECT_EQ(d.geometry->titleRow, 1);
}

// Any text starting with a Latin F, large or small, swaps the two rows under DETAIL. The Cyrillic
// "Формулы" looks alike to a reader but starts with another letter, so the usual order holds: sums
// first, then formulas.
TEST_F(TemplateParserTest, AnFUnderTheDetailRowPutsTheFormulaRowFirst) {
    for (const char* marker : {"F", "f", "Формулы", "formulas"}) {
        const ReportDefinition d = parsed({{"PGHEAD", "A", "B"},
                                           {"DETAIL", "*a", "b"},
                                           {marker, "", "a*2"},
                                           {"", "", "+"},
                                           {"END"}});
        const bool first = std::string(marker)[0] == 'F' || std::string(marker)[0] == 'f';
        EXPECT_EQ(d.geometry->formulaRef, first ? 1 : 2) << marker;
        EXPECT_EQ(d.geometry->sumRef, first ? 2 : 1) << marker;
        // In the usual order "a*2" would stand in the sum row and "+" in the formula row, so these
        // checks fit the swapped order only.
        if (first) {
            EXPECT_EQ(d.columns[1].formula, "=a*2");
            EXPECT_TRUE(d.columns[1].summed);
        }
    }
}

// END is accepted down to row 150, and beyond that only exactly three rows under DETAIL. With
// DETAIL in row 148, row 151 is 148 + 3 and reads, while 152 fails; with DETAIL in row 3, row 151
// is too far.
TEST_F(TemplateParserTest, TheEndRowMayStandAtRow150OrAsTheThirdRowUnderTheDetailRow) {
    struct Case {
        int detailRow;
        int endRow;
        bool reads;
    };
    for (const Case& c : {Case{3, 150, true}, Case{3, 151, false}, Case{148, 151, true},
                          Case{148, 152, false}, Case{3, 6, true}}) {
        std::vector<GridRow> rows;
        // pad() stops one row short of its argument, so the next row pushed lands on that number:
        // PGHEAD on detailRow - 1, DETAIL right below, END on endRow.
        pad(rows, c.detailRow - 1);  // title rows
        rows.push_back({"PGHEAD", "A"});
        rows.push_back({"DETAIL", "*a"});
        pad(rows, c.endRow);
        rows.push_back({"END"});
        const TemplateRead r = read(rows);
        EXPECT_EQ(bool(r), c.reads) << c.detailRow << " " << c.endRow;
        if (r) {
            EXPECT_EQ(r.definition->geometry->endRow, c.endRow);
        } else {
            EXPECT_EQ(r.failure, msg::kNoEnd);
        }
    }
}

// The headings decide here, not the codes: the gap in sheet column D ends the list, and *c and *d
// are left out although their codes are valid.
TEST_F(TemplateParserTest, AnEmptyHeadingEndsTheColumnsOfAOneRowPageHeader) {
    const ReportDefinition d = parsed(
        {{"PGHEAD", "A", "B", "", "D"}, {"DETAIL", "*a", "*b", "*c", "*d"}, {}, {}, {"END"}});
    EXPECT_EQ(names(d), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(d.geometry->lastTemplateColumn, 3);
}

// With several header rows an empty heading may be part of a merged layout, so it ends nothing;
// the detail row must carry an END code instead. That code may have a leading blank, unlike the
// markers in column A, and whatever follows it, here *d, is not read.
TEST_F(TemplateParserTest, AnEndCodeEndsTheColumnsOfASeveralRowPageHeader) {
    for (const char* end : {"END", "end", " End of columns"}) {
        const ReportDefinition d = parsed({{"PGHEAD", "A", "", "C"},
                                           {"", "a", "b", ""},
                                           {"DETAIL", "*a", "*b", end, "*d"},
                                           {},
                                           {},
                                           {"END"}});
        EXPECT_EQ(names(d), (std::vector<std::string>{"a", "b"})) << end;
        EXPECT_EQ(d.geometry->pageHeaderRows, 2);
    }
}

TEST_F(TemplateParserTest, EveryFailureHasItsMessage) {
    struct Case {
        const char* what;
        std::vector<GridRow> rows;
        const char* message;
    };
    // Every one of the 300 columns has a heading and a field code, so their number is the only
    // thing wrong with the template.
    std::vector<GridRow> wide{{"PGHEAD"}, {"DETAIL"}, {}, {}, {"END"}};
    for (int c = 0; c < 300; ++c) {
        wide[0].push_back("h");
        wide[1].push_back("*f" + std::to_string(c));
    }
    // The order of the checks shows in the messages. PGHEAD with neither GROUP nor DETAIL below it
    // is reported as a missing page header; once a GROUP row follows, the missing DETAIL is named.
    // END in row 4 under DETAIL in row 2 is too near, as two rows must lie between them.
    const std::vector<Case> cases{
        {"no marker at all", {{"PGHEAD", "A"}, {"", "*a"}}, msg::kNoPageHeader},
        {"no PGHEAD", {{"", "A"}, {"DETAIL", "*a"}, {}, {}, {"END"}}, msg::kNoPageHeader},
        {"no detail", {{"PGHEAD", "A"}, {"GROUP", "x", "x"}, {"", "*a"}}, msg::kNoDetail},
        {"no end", {{"PGHEAD", "A"}, {"DETAIL", "*a"}, {}, {}, {"ENDE"}}, nullptr},
        {"no end row", {{"PGHEAD", "A"}, {"DETAIL", "*a"}, {}, {}, {"Конец"}}, msg::kNoEnd},
        {"end too near", {{"PGHEAD", "A"}, {"DETAIL", "*a"}, {}, {"END"}}, msg::kNoEnd},
        {"no last column marker",
         {{"PGHEAD", "A"}, {"", "a"}, {"DETAIL", "*a"}, {}, {}, {"END"}},
         msg::kNoLastColumn},
        {"no column", {{"PGHEAD", ""}, {"DETAIL", "*a"}, {}, {}, {"END"}}, msg::kNoColumns},
        {"300 columns", wide, msg::kTooManyColumns},
    };
    for (const Case& c : cases) {
        const TemplateRead r = read(c.rows);
        // A null message marks the case that must read: "ENDE" begins with END, and that is enough
        // for the marker.
        if (!c.message) {
            EXPECT_TRUE(r) << c.what << ": " << r.failure;
            continue;
        }
        EXPECT_FALSE(r) << c.what;
        EXPECT_EQ(r.failure, c.message) << c.what;
    }
}

TEST_F(TemplateParserTest, AHeaderWithoutAnEmptyCellWithinTheUsedRangeIsTooWide) {
    // All five headings, in sheet columns B to F, are filled, so the search meets no empty cell
    // before it runs out. The answer is "too many columns" even though five would be allowed in a
    // sheet with a wider used range.
    sheets::SheetSnapshot s = grid({{"PGHEAD", "A", "B", "C", "D", "E"},
                                    {"DETAIL", "*a", "*b", "*c", "*d", "*e"},
                                    {},
                                    {},
                                    {"END"}});
    s.usedColumns = 4;  // the search reaches column F only
    const TemplateRead r = report(s, {}, scope_);
    EXPECT_EQ(r.failure, msg::kTooManyColumns);
}

// The numbers stand in a row marker, a column code, a formula cell and a group's text. A sum
// marker is the exception: there a number is valid, as SumMarkersTotalTheirColumns shows.
TEST_F(TemplateParserTest, ANumberWhereTextIsExpectedIsAnErrorOfTheTemplate) {
    const std::vector<std::vector<GridRow>> cases{
        {{1.0, "A"}, {"DETAIL", "*a"}, {}, {}, {"END"}},
        {{"PGHEAD", "A"}, {"DETAIL", 5.0}, {}, {}, {"END"}},
        {{"PGHEAD", "A"}, {"DETAIL", "a"}, {}, {"", 2.0}, {"END"}},
        {{"PGHEAD", "A"}, {"GROUP", 1.0, "x"}, {"DETAIL", "*a"}, {}, {}, {"END"}},
    };
    for (const auto& rows : cases) {
        try {
            // The result is dropped because the call is expected to throw; reaching the next line
            // is the failure.
            read(rows);
            ADD_FAILURE() << "no error";
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find("число"), std::string::npos) << e.what();
        }
    }
}

// Read the detail row and the formula row below it as pairs. Prefixes set flags and are cut from
// the name: "h:" hides, "n:" leaves out group totals. A star gives a Field; without one, "&" sends
// the text to the query as an Expression, and other text becomes a sheet formula over a selected
// 0. The nameless second column is called _2_field after its place.
TEST_F(TemplateParserTest, ColumnCodesAndFormulasMakeTheirKindsOfColumn) {
    const ReportDefinition d =
        parsed({{"PGHEAD", "A", "B", "C", "D", "E", "F", "G", "H"},
                {"DETAIL", "*name", "", "kol", "h:*summa", "n:price", "num", "r1", "*other"},
                {},
                {"", "", "price*kol", "", "", "&summa/kol", "~1$10", "R[-1]C+1 R:", "&x"},
                {"END"}});
    EXPECT_EQ(names(d), (std::vector<std::string>{"name", "_2_field", "kol", "summa", "price",
                                                  "num", "r1", "other"}));
    const auto& c = d.columns;
    EXPECT_EQ(c[0].source, ColumnSource::Field);
    EXPECT_EQ(c[1].source, ColumnSource::Zero);
    EXPECT_EQ(c[1].formula, "=price*kol");
    EXPECT_EQ(c[2].source, ColumnSource::Zero);
    EXPECT_EQ(c[2].formula, "");
    EXPECT_TRUE(c[3].hidden);
    EXPECT_EQ(c[3].source, ColumnSource::Field);
    EXPECT_TRUE(c[4].noGroupTotal);
    EXPECT_EQ(c[4].source, ColumnSource::Expression);
    EXPECT_EQ(c[4].sourceExpression, "summa/kol");
    EXPECT_EQ(c[4].formula, "");
    // Sheet-style notations such as "~1$10" and "R[-1]C+1 R:" pass through with only "=" put in
    // front.
    EXPECT_EQ(c[5].formula, "=~1$10");
    EXPECT_EQ(c[6].formula, "=R[-1]C+1 R:");
    EXPECT_EQ(c[7].source, ColumnSource::Field);
    EXPECT_EQ(c[7].formula, "") << "a field's values are not overwritten by a query text";
}

// Zero and blank cells mean no total; any other number or text does. "+", 1 and "x" leave the
// function name empty, while a longer text is kept whole, including what follows the blank, as in
// "SUM *2@".
TEST_F(TemplateParserTest, SumMarkersTotalTheirColumns) {
    struct Case {
        sheets::Cell marker;
        bool summed;
        std::string function;  // what stf_id is given: the name before the blank
        std::string code;
    };
    const std::vector<Case> cases{
        {std::string("+"), true, "", ""},
        {1.0, true, "", ""},
        {0.0, false, "", ""},
        {std::string("  "), false, "", ""},
        {std::string("x"), true, "", ""},
        {std::string("счётз"), true, "счётз", "3"},
        {std::string("МАКСИМУМ"), true, "МАКСИМУМ", "4"},
        {std::string("Итого"), true, "Итого", "9"},
        {std::string("MAX_NoSubt"), true, "MAX_NoSubt", "MAX"},
        {std::string("SUM *2@"), true, "SUM *2@", "9"},
    };
    for (const Case& c : cases) {
        const ReportDefinition d =
            parsed({{"PGHEAD", "A"}, {"DETAIL", "*a"}, {"", c.marker}, {}, {"END"}});
        const ColumnDef& col = d.columns[0];
        EXPECT_EQ(col.summed, c.summed) << c.function;
        EXPECT_EQ(col.totalFunction, c.function);
        EXPECT_EQ(d.summed(), c.summed);
        if (!c.code.empty()) {
            // Cuts at the first blank as the name is meant to be looked up: "SUM *2@" gives "SUM"
            // and code 9. Without a blank find() returns npos and substr() keeps the whole text.
            EXPECT_EQ(stf_id(c.function.substr(0, c.function.find(' '))), c.code) << c.function;
        }
    }
}

// These prefixes replace the plain sum, so no column here counts as summed and neither does the
// definition. "S:" gives a text for the total row, "G:" uses the column's own formula in group
// rows, and "f:" keeps the rest as the total's formula and sets noFit.
TEST_F(TemplateParserTest, MarkedSumCellsGiveTotalRowTextsAndFormulas) {
    const ReportDefinition d = parsed({{"PGHEAD", "A", "B", "C"},
                                       {"DETAIL", "*a", "b", "c"},
                                       {"", "S: Всего:", "G:", "f: a?/a"},
                                       {"", "", "a*2", ""},
                                       {"END"}});
    const auto& c = d.columns;
    EXPECT_EQ(c[0].totalText, "Всего:");
    EXPECT_FALSE(c[0].summed);
    EXPECT_TRUE(c[1].groupFormula);
    EXPECT_EQ(c[1].formula, "=a*2");
    EXPECT_FALSE(c[1].summed);
    EXPECT_TRUE(c[2].noFit);
    EXPECT_EQ(c[2].totalFunction, "a?/a");
    EXPECT_FALSE(c[2].summed);
    EXPECT_FALSE(d.summed());
}

/// Keys K1 K2, three cross-tab values of two value fields, two totals.
const std::vector<std::string> kCrossFields{"K1", "K2", "A1", "B1", "A2",
                                            "B2", "A3", "B3", "T1", "T2"};

// L:2 and R:2 set aside two fields at each end of the ten, which leaves 6; a block of 2 cells then
// repeats 3 times. F:1 and F:2 tell which field of a position each cell takes, so the columns run
// A1, B1, A2, B2, A3, B3.
TEST_F(TemplateParserTest, ACrossTabBlockRepeatsItsCellsForEveryPosition) {
    const std::vector<GridRow> withOptions{
        {"PGHEAD", "Ключ", "Ключ 2", "#", "#", "Итого", "Итого 2", "Всего"},
        {"DETAIL", "*k1", "*k2", "# L:2 R:2 F:1", "# F:2", "*t1", "*t2", "all"},
        {},
        {"", "", "", "", "", "", "", "XSUM(1)+'+'+XSUM(2)"},
        {"END"}};
    // Without L: and R: the block's column and the headings after it tell the same.
    const std::vector<GridRow> withoutOptions{
        {"PGHEAD", "Ключ", "Ключ 2", "#", "#", "Итого", "Итого 2", ""},
        {"DETAIL", "*k1", "*k2", "#", "# F:2", "*t1", "*t2"},
        {},
        {},
        {"END"}};
    for (const auto* rows : {&withOptions, &withoutOptions}) {
        const ReportDefinition d = parsed(*rows, kCrossFields);
        std::vector<std::string> n = names(d);
        // Only the first layout has the extra "all" column; dropping it lets both share one
        // expected list.
        if (rows == &withOptions) n.pop_back();
        EXPECT_EQ(n, (std::vector<std::string>{"k1", "k2", "A1", "B1", "A2", "B2", "A3", "B3", "t1",
                                               "t2"}));
        EXPECT_TRUE(d.geometry->crossTab);
        // The block starts at template column 3, sheet column D, right after the two keys.
        EXPECT_EQ(d.geometry->crossBegin, 3);
        EXPECT_EQ(d.geometry->crossStep, 2);
        EXPECT_EQ(d.geometry->crossCount, 3);
        EXPECT_EQ(d.columns[4].caption, "A2");
        EXPECT_EQ(d.columns[4].source, ColumnSource::Field);
        // Repeated columns keep the template column they came from, so A2 points to column 3 like
        // A1, and B2 to column 4.
        EXPECT_EQ(d.columns[4].templateColumn, 3);
        EXPECT_EQ(d.columns[5].templateColumn, 4);
    }
    const ReportDefinition d = parsed(withOptions, kCrossFields);
    // The cell is evaluated as an expression that yields text: XSUM(1) gives "+A1+A2+A3", the
    // quoted '+' is joined on, then XSUM(2) gives "+B1+B2+B3". That is where the double plus comes
    // from.
    EXPECT_EQ(d.columns.back().formula, "=+A1+A2+A3++B1+B2+B3");
}

// The suffix is the number of the source field at which a position starts: 3, 5 and 7 here. Both
// cells of a position share it, so c__5 belongs to B2 although B2 is field 6, and formulas can
// pair s__5 with c__5.
TEST_F(TemplateParserTest, AliasesNameBlockColumnsWithTheirPositionSuffix) {
    const ReportDefinition d =
        parsed({{"PGHEAD", "K", "K2", "#", "#", "T", "T2", "M"},
                {"DETAIL", "*k1", "*k2", "h:# L:2 R:2 A:s", "# F:2 A:c", "*t1", "*t2", "m"},
                {"", "", "", "", "f: c:*2", "", "", ""},
                {"", "", "", "", "s:/#", "", "", "XSTAT(2,'MAX')"},
                {"END"}},
               kCrossFields);
    EXPECT_EQ(names(d), (std::vector<std::string>{"k1", "k2", "s__3", "c__3", "s__5", "c__5",
                                                  "s__7", "c__7", "t1", "t2", "m"}));
    const auto& s5 = d.columns[4];
    // An alias differs from the field's name, so the field is selected as an expression under the
    // new name; the caption still shows the field.
    EXPECT_EQ(s5.source, ColumnSource::Expression);
    EXPECT_EQ(s5.sourceExpression, "A2");
    EXPECT_TRUE(s5.hidden);
    EXPECT_EQ(s5.caption, "A2");
    const auto& c5 = d.columns[5];
    EXPECT_EQ(c5.source, ColumnSource::Zero);
    // Traced for the second position: in "s:/#" the alias "s:" becomes s__5 and "#" becomes this
    // cell's own field, B2. In the same way "c:*2" in the sum row becomes c__5*2.
    EXPECT_EQ(c5.formula, "=s__5/B2");
    EXPECT_TRUE(c5.noFit);
    EXPECT_EQ(c5.totalFunction, "c__5*2");
    EXPECT_FALSE(c5.hidden);
    EXPECT_EQ(d.columns.back().formula, "=MAX(c__3,c__5,c__7)");
}

// With one cell per position the repeated columns stand side by side, so a range can name them. In
// wider blocks the value fields alternate, and a range would take in the neighbours' values, so
// the columns are listed one by one there.
TEST_F(TemplateParserTest, AOneCellBlockTotalsItsColumnsAsARange) {
    const ReportDefinition d = parsed({{"PGHEAD", "K", "#", "S", "M"},
                                       {"DETAIL", "*k", "# L:1 R:0", "s", "m"},
                                       {},
                                       {"", "", "", "XSUM(1)", "XSTAT(1,'AVERAGE')"},
                                       {"END"}},
                                      {"K", "X1", "X2", "X3", "X4"});
    EXPECT_EQ(d.geometry->crossCount, 4);
    EXPECT_EQ(d.columns[5].formula, "=SUM(X1:X4)");
    EXPECT_EQ(d.columns[6].formula, "=AVERAGE(X1:X4)");
}

// There are 33 source fields: 2 keys, V3 to V31 and 2 totals. Taking off L and R leaves 29, and 29
// / 2 rounds down to 14 positions, so V31 gets no column.
TEST_F(TemplateParserTest, XstatBeyondField30GivesNoFormula) {
    std::vector<std::string> fields{"K1", "K2"};
    for (int i = 3; i <= 31; ++i) fields.push_back("V" + std::to_string(i));
    fields.push_back("T1");
    fields.push_back("T2");
    const ReportDefinition d = parsed({{"PGHEAD", "K", "K2", "#", "#", "M", "S"},
                                       {"DETAIL", "*k1", "*k2", "# L:2 R:2", "# F:2", "m", "s"},
                                       {},
                                       {"", "", "", "", "", "XSTAT(1,'MAX')", "XSUM(2)"},
                                       {"END"}},
                                      fields);
    EXPECT_EQ(d.geometry->crossCount, 14);
    // Two key columns and 14 * 2 repeated ones come first, which puts "m" at index 30 and "s" at
    // 31.
    const ColumnDef& m = d.columns[2 + 28];
    EXPECT_EQ(m.name, "m");
    // Past the limit XSTAT leaves the formula empty but the column stays; XSUM has no such limit
    // and still lists its fields.
    EXPECT_EQ(m.formula, "");
    EXPECT_EQ(d.columns[2 + 28 + 1].formula.substr(0, 8), "=+V4+V6+");
}

TEST_F(TemplateParserTest, ABlockBeyondTheSourceFieldsIsAnErrorOfTheTemplate) {
    // Without "R:" the headings after the block tell the trailing fields;
    // here they are too few, and the last position falls beyond the source.
    EXPECT_THROW(read({{"PGHEAD", "K", "#", ""},
                       {"", "", "", ""},
                       {"DETAIL", "*k", "#", "#", "END"},
                       {},
                       {},
                       {"END"}},
                      {"K", "X1", "X2"}),
                 TemplateError);
}

// A GRTITLE row directly above a GROUP and a GRFOOTER directly below belong to that group, and
// groups come in sheet order. In a GROUP row the cells are band text, break expression and
// parameters; in title and footer rows, text and parameters. The unmarked row 9 ends the group
// rows, yet DETAIL in row 10 is still found.
TEST_F(TemplateParserTest, BandDefinitionRowsDefineTheGroupsOutermostFirst) {
    const ReportDefinition d =
        parsed({{"", "Заголовок"},
                {"PGHEAD", "Имя", "Сумма"},
                {"GRTITLE", "'Фирма ' + firm", "{PRINTWHEN='firm<>\"\"'}{MERGECELLS=.T.}"},
                {"GROUP", "firm", "firm", "{POSITION=3}{SUBTOTAL=2}{NEW_PAGE=.T.}"},
                {"GRFOOTER", "", "{AUTO_FIT=.T.}"},
                {"GRTITLE", "name"},
                {"GROUP 2", "name", "name"},
                {"grfooter", "'Конец'"},
                {"", "не читается"},
                {"DETAIL", "*name", "*summa"},
                {"", "", "+"},
                {},
                {"END"}});
    ASSERT_EQ(d.groups.size(), 2u);
    const GroupDef& outer = d.groups[0];
    EXPECT_EQ(outer.bandText, "firm");
    EXPECT_EQ(outer.breakExpr, "firm");
    EXPECT_EQ(outer.templateRow, 4);
    // Taken from the height of the template row, 15 in grid(), and not the builder's default of
    // 14.
    EXPECT_EQ(outer.bandHeight, 15);
    EXPECT_EQ(outer.bandColor, 15);
    EXPECT_EQ(outer.bandFontSize, 10);
    EXPECT_EQ(outer.position, 3);
    EXPECT_EQ(outer.subtotal, 2);
    EXPECT_TRUE(outer.newPage);
    EXPECT_EQ(outer.title.templateRow, 3);
    EXPECT_EQ(outer.title.text, "'Фирма ' + firm");
    EXPECT_EQ(outer.title.printWhen, "firm<>\"\"");
    EXPECT_TRUE(outer.title.mergeCells);
    EXPECT_EQ(outer.footer.templateRow, 5);
    EXPECT_TRUE(outer.footer.autoFit);
    const GroupDef& inner = d.groups[1];
    EXPECT_EQ(inner.templateRow, 7);
    EXPECT_EQ(inner.title.templateRow, 6);
    EXPECT_EQ(inner.footer.templateRow, 8);
    EXPECT_EQ(inner.footer.text, "'Конец'");
    EXPECT_EQ(d.geometry->titleRows, 1);
    EXPECT_EQ(d.geometry->detailRow, 10);
}

// The second GROUP stands after the gap and is ignored without an error, while the search for
// DETAIL goes on past it.
TEST_F(TemplateParserTest, AnEmptyRowEndsTheGroupPass) {
    const ReportDefinition d = parsed({{"PGHEAD", "Имя"},
                                       {"GROUP", "a", "a"},
                                       {},
                                       {"GROUP", "b", "b"},
                                       {"DETAIL", "*name"},
                                       {},
                                       {},
                                       {"END"}});
    ASSERT_EQ(d.groups.size(), 1u);
    EXPECT_EQ(d.groups[0].bandText, "a");
    // Row 0 means the group has no footer row.
    EXPECT_EQ(d.groups[0].footer.templateRow, 0);
}

// The result counts from 1. An "@" anywhere in the name rules a sheet out, so in the last case
// neither "@a" nor "b@" qualifies and the answer falls back to sheet 1.
TEST(GetSheet, TakesTheFirstSheetWithoutAnAt) {
    EXPECT_EQ(get_sheet({"@данные", "Отчет", "Лист3"}), 2);
    EXPECT_EQ(get_sheet({"Отчет", "@x"}), 1);
    EXPECT_EQ(get_sheet({"@a", "b@"}), 1);
}

}  // namespace
}  // namespace plat::reporting::workbook::testing
