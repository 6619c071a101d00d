/*
 * Checks the text conversions behind workbook formulas: column numbers to letters and back, column
 * names to cell references, R1C1 to A1, function names to total codes, and the shifting of
 * finished A1 formulas. The checks work on strings and numbers alone, with no workbook built, and
 * the tests share no state.
 */
#include "reporting/workbook/formula_language.h"

#include <gtest/gtest.h>

#include "reporting/workbook/fill_references.h"

namespace plat::reporting::workbook::testing {
namespace {

TEST(FormulaLanguageTest, ColumnLetters) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}};
    // Letters count from 1 to 26 with no zero: 702 = 26*26 + 26 is ZZ, and 703 needs a third
    // letter.
    for (const auto& [n, letters] : cases) {
        EXPECT_EQ(numtoexel(n), letters) << n;
        EXPECT_EQ(columnOfLetters(letters), n) << letters;
    }
}

TEST(FormulaLanguageTest, LongerNamesAreReplacedFirst) {
    // Columns: sum (A), summa (B), kol (C).
    NameTable names({"sum", "summa", "kol"});
    // Were sum replaced first, summa would turn into A7ma.
    ASSERT_EQ(names.entries().front().first, "summa");
    // A bare name takes row 7, "@" pins row 5, "?" pins row 20, and "#n" counts n rows up from 5,
    // so kol#2 is C$3.
    EXPECT_EQ(f_trans("summa-sum*kol", names, 5, 7, 20), "B7-A7*C7");
    EXPECT_EQ(f_trans("kol#1+kol#2", names, 5, 7, 20), "C$4+C$3");
    EXPECT_EQ(f_trans("summa@/summa?", names, 5, 7, 20), "B$5/B$20");
    // Names are replaced as plain text, inside other words too.
    EXPECT_EQ(f_trans("SUM(kol)", NameTable({"M", "kol"}), 3, 3, 9), "SUA3(B3)");
}

TEST(FormulaLanguageTest, TheR1C1MarkerIsRemovedInAnyCase) {
    // The call edits its argument: on a match it also cuts the blank before the marker.
    std::string f = "=R[-1]C+1 r:";
    EXPECT_TRUE(is_r1c1(f));
    EXPECT_EQ(f, "=R[-1]C+1");
    std::string plain = "=B5*2";
    EXPECT_FALSE(is_r1c1(plain));
    EXPECT_EQ(plain, "=B5*2");
}

TEST(FormulaLanguageTest, R1C1BecomesA1ForTheCell) {
    const struct {
        const char* r1c1;
        int row, column;
        const char* a1;
    } cases[] = {
        {"=R[-1]C+1", 5, 2, "=B4+1"},
        {"=R[-1]+1", 5, 3, "=C4+1"},  // a lone row crosses the formula's column
        {"=RC[-2]*RC[-1]", 7, 4, "=B7*C7"},
        {"=SUM(R2C3:R[-1]C)", 9, 3, "=SUM($C$2:C8)"},
        {"=ROUND(R1C1,2)&\"R1C1\"", 3, 3, "=ROUND($A$1,2)&\"R1C1\""},
        {"=SUM(R2:R4)", 6, 1, "=SUM($2:$4)"},
        {"*2", 4, 4, "*2"},
    };
    // Plain numbers become absolute and bracketed ones count from the formula's cell: at row 9,
    // column 3, R2C3 is $C$2 and R[-1]C is C8. Quoted text stays as it is.
    for (const auto& c : cases) EXPECT_EQ(r1c1ToA1(c.r1c1, c.row, c.column), c.a1) << c.r1c1;
}

TEST(FormulaLanguageTest, TotalFunctionCodes) {
    // Codes are strings because "_NoSubt" keeps what stands before it: MAX_NoSubt gives MAX, not
    // 4.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"sum", "9"},      {"+", "9"},
        {"Итого", "9"},    {"счётз", "3"},
        {"СЧЁТ", "2"},     {"МАКСИМУМ", "4"},
        {"average", "1"},  {"стандотклонп", "8"},
        {"VARP", "11"},    {"MAX_NoSubt", "MAX"},
        {"9_NoSubt", "9"}, {"min", "5"}};
    for (const auto& [name, code] : cases) EXPECT_EQ(stf_id(name), code) << name;
}

TEST(FormulaLanguageTest, MovedFormulasKeepAbsolutePartsAndFollowInsertedRows) {
    EXPECT_EQ(moveA1("=B5*$C$5+C$2", 3, 0), "=B8*$C$5+C$2");
    EXPECT_EQ(moveA1("=SUM(B5:B7)&\"B5\"", 0, 1), "=SUM(C5:C7)&\"B5\"");
    EXPECT_EQ(moveA1("=Лист2!B5+B5", 1, 0), "=Лист2!B5+B6");
    auto below = [](int r) { return r >= 5 ? r + 2 : r; };
    // Unlike a plain shift, the row map moves absolute rows too: 5 becomes 7 and $6 becomes $8,
    // while 4 stays.
    EXPECT_EQ(moveA1("=B4+B5+$B$6", 0, 0, below), "=B4+B7+$B$8");
    EXPECT_EQ(firstReferenceColumn("=ROUND(D5,2)"), 4);
}

}  // namespace
}  // namespace plat::reporting::workbook::testing
