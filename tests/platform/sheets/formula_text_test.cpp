/*
 * Checks the translation of formulas between Excel's notation and the office's, along with three
 * smaller helpers: row patterns, the colour palette and page header codes. Most formulas run
 * through a table in both directions, while spellings that do not survive a round trip have tests
 * of their own. The functions take text and return values, so no running office is needed.
 */
#include "platform/sheets/formula_text.h"

#include <gtest/gtest.h>

#include "platform/sheets/palette.h"

namespace plat::sheets {
namespace {

struct Case {
    const char* excel;
    const char* office;
};

// Each pair is read both ways: Excel's text to the office's and back.
const Case kBothWays[] = {
    {"=SUM(A1:A3)", "=SUM(A1:A3)"},
    {"=IF(A1>0,1,2)", "=IF(A1>0;1;2)"},
    {"=SUBTOTAL(9,B2:B5)", "=SUBTOTAL(9;B2:B5)"},
    {"=CONCATENATE(\"a,b;c\",C1)", "=CONCATENATE(\"a,b;c\";C1)"},
    {"=IF(\"x\"\"y,\"=A1,\"q\",\"r\")", "=IF(\"x\"\"y,\"=A1;\"q\";\"r\")"},
    {"=SUM((A1:A2,C1:C2))", "=SUM((A1:A2~C1:C2))"},
    {"=SUM({1,2;3,4})", "=SUM({1;2|3;4})"},
    {"=Sheet1!A1+'Мой лист'!$B$2:C3", "=$'Sheet1'.A1+$'Мой лист'.$B$2:C3"},
    {"=SUM(A1:B3 A2:C2)", "=SUM(A1:B3!A2:C2)"},
    {"=IF(ISERROR(1/0),#N/A,ROUND(2.5,0))", "=IF(ISERROR(1/0);#N/A;ROUND(2.5;0))"},
    {"=SUM(A:A)*2%", "=SUM(A:A)*2%"},
    {"=NORM.DIST(1.5,0,1,TRUE)", "=NORM.DIST(1.5;0;1;TRUE)"},
};

TEST(FormulaText, ExcelTextBecomesTheOfficesAndBack) {
    for (const auto& c : kBothWays) {
        EXPECT_EQ(excelToOffice(c.excel), c.office) << c.excel;
        EXPECT_EQ(officeToExcel(c.office), c.excel) << c.office;
    }
}

// A range that repeats its sheet on the second end is folded to name it once. Quotes stay where
// the name needs them, as with the all-digit 2020 or a doubled apostrophe.
TEST(FormulaText, TheOfficeWritesSheetsItsOwnWay) {
    EXPECT_EQ(officeToExcel("=$Sheet1.A1:$Sheet1.B2"), "=Sheet1!A1:B2");
    EXPECT_EQ(officeToExcel("=SUM($'Лист 1'.A1:$'Лист 1'.B2)"), "=SUM('Лист 1'!A1:B2)");
    EXPECT_EQ(officeToExcel("=$'2020'.A1+1.5"), "='2020'!A1+1.5");
    EXPECT_EQ(officeToExcel("=$'It''s'.C7"), "='It''s'!C7");
}

// The _xlfn. prefix is gone before the name reaches the callback, which compares against the bare
// PDURATION. Lower-case sum comes out in capitals.
TEST(FormulaText, FunctionNamesGoThroughTheTable) {
    auto rename = [](const std::string& n) {
        return n == "PDURATION" ? std::string("DURATION") : n;
    };
    EXPECT_EQ(excelToOffice("=_xlfn.PDURATION(0.1,1,2)+sum(1)", rename),
              "=DURATION(0.1;1;2)+SUM(1)");
}

// Without a leading equals sign the text is no formula, so its commas and semicolons stay.
TEST(FormulaText, PlainTextIsLeftAlone) {
    EXPECT_EQ(excelToOffice("a,b"), "a,b");
    EXPECT_EQ(officeToExcel("1;2"), "1;2");
}

// Relative rows count as distances from the formula's own row: B3 in row 3 and B7 in row 7 are
// both 0 away and match, while B3 seen from row 4 is 1 above. Digits in LOG10 or Sheet2 are not
// rows.
TEST(FormulaText, FormulasCopiedDownShareTheirRowPattern) {
    EXPECT_EQ(rowPattern("=B3*C3+$D$1", 3), rowPattern("=B7*C7+$D$1", 7));
    EXPECT_EQ(rowPattern("=SUM(B$2:B3)", 3), rowPattern("=SUM(B$2:B4)", 4));
    EXPECT_NE(rowPattern("=B3*2", 3), rowPattern("=B3*2", 4));          // the same cell each time
    EXPECT_NE(rowPattern("=$A$1+B3", 3), rowPattern("=$A$2+B4", 4));    // another fixed cell
    EXPECT_NE(rowPattern("=B3&\"3\"", 3), rowPattern("=B4&\"4\"", 4));  // texts do not move
    EXPECT_EQ(rowPattern("=LOG10(B3)+Sheet2!A3", 3), rowPattern("=LOG10(B9)+Sheet2!A9", 9));
    EXPECT_EQ(rowPattern("=SUM(3:5)", 3), "");  // whole rows: not patterned
    EXPECT_EQ(rowPattern("text", 3), "");
}

// Indexes run from 1 to 56. No colour is -1, because 0 is already black.
TEST(Palette, ExcelIndexesAndNoColour) {
    EXPECT_EQ(excelColor(1), 0x000000);
    EXPECT_EQ(excelColor(2), 0xFFFFFF);
    EXPECT_EQ(excelColor(15), 0xC0C0C0);
    EXPECT_EQ(excelColor(56), 0x333333);
    EXPECT_EQ(excelColor(0), -1);
    EXPECT_EQ(excelColor(-4142), -1);
    EXPECT_EQ(excelColor(57), -1);
}

TEST(PageText, CodesBecomeFieldsAndBack) {
    // Font, size and bold codes are dropped, so the way back gives a shorter text; a doubled
    // ampersand becomes a literal one inside its text piece.
    auto pieces = parsePageText("Стр. &P из &N &&Co &\"Arial,Bold\"&12&B&A");
    std::vector<PagePiece> expected = {
        {PagePiece::Text, "Стр. "}, {PagePiece::Page, ""},      {PagePiece::Text, " из "},
        {PagePiece::Pages, ""},     {PagePiece::Text, " &Co "}, {PagePiece::Sheet, ""},
    };
    EXPECT_EQ(pieces, expected);
    EXPECT_EQ(pageText(pieces), "Стр. &P из &N &&Co &A");
}

}  // namespace
}  // namespace plat::sheets
